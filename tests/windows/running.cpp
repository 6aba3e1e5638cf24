/*
 * Starts the player as a child process with redirected standard streams and keeps its handles
 * until it has ended. A filled-in process handle marks a player still to be waited for; wait
 * clears it, after which wait and send merely report failure.
 */
#include "windows/running.h"

#include "player/playerrun.h"
#include "support/windows/starting.h"

runningplayer::~runningplayer() {
  // No patience: a player still running is ended at once, so none outlives its test.
  if (process.hProcess) wait(std::chrono::milliseconds(0));
  if (input) CloseHandle(input);
}

long runningplayer::wait(std::chrono::milliseconds patience) {
  if (!process.hProcess) return -1;
  DWORD code = 0;
  if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(patience.count())) !=
      WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    // Termination is asynchronous, so this waits until the process is really gone.
    WaitForSingleObject(process.hProcess, INFINITE);
    code = static_cast<DWORD>(-1);
  } else {
    GetExitCodeProcess(process.hProcess, &code);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  process = {};
  return static_cast<long>(code);
}

bool runningplayer::send(DWORD event) const {
  // Through void*, as the symbol's own type is not FARPROC's.
  auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine")));
  // The address was looked up in this process, so it serves only while kernelbase.dll is mapped at
  // the same place in the player.
  if (!routine || !process.hProcess) return false;
  HANDLE thread =
      CreateRemoteThread(process.hProcess, nullptr, 0, routine,
                         reinterpret_cast<void*>(static_cast<DWORD_PTR>(event)), 0, nullptr);
  if (!thread) return false;
  CloseHandle(thread);
  return true;
}

void startplayer(runningplayer& player, const std::vector<std::string>& args, startedwith how) {
  player.outpath = tempfile("out.txt", "");
  player.errpath = tempfile("err.txt", "");
  HANDLE in = nullptr;
  if (how.pipedinput) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    CreatePipe(&in, &player.input, &inherit, 0);
    // Both ends were created inheritable. If the player inherited the write end too, its input
    // would never end when the test closes this one.
    SetHandleInformation(player.input, HANDLE_FLAG_INHERIT, 0);
  } else {
    in = inherited("NUL", false);
  }
  HANDLE out = inherited(player.outpath, true), err = inherited(player.errpath, true);
  if (!startprogram(QEM_PLAYER, args, in, out, err, how.console ? CREATE_NEW_CONSOLE : 0,
                    player.process))
    player.process = {};
  // The player has its own inherited copies; the pipe's write end stays open in player.input.
  for (HANDLE h : {in, out, err}) CloseHandle(h);
}
