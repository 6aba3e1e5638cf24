// What a signal and a crash leave of a scripted run: the real qem-player, a real signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "playerrun.h"
#include "posixrun.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class stoppedby : public ::testing::TestWithParam<int> {};

TEST_P(stoppedby, endsthescriptedrunwitheveryrecordwrittenandthesignalsstatus) {
  const std::string trace = freshfile("trace.jsonl", "old\n"), record = tempfile("r.play", "old\n");
  const std::string script = tempfile("long.play", longrun);
  startedplayer player = startplayer({"--trace", trace, "--record", record, script});
  ASSERT_GT(player.pid, 0);
  // The account tells the long command as it begins; then let some frames run.
  ASSERT_TRUE(waitfor(player.outpath, "> frame 100000000")) << readfile(player.errpath);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(player.pid, GetParam());
  int status = player.wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status << readfile(player.errpath);
  EXPECT_EQ(WTERMSIG(status), GetParam());
  expectstoppedrun(trace, record, readfile(player.outpath));
}

INSTANTIATE_TEST_SUITE_P(signals, stoppedby, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                           return std::string(info.param == SIGINT    ? "sigint"
                                              : info.param == SIGTERM ? "sigterm"
                                                                      : "sighup");
                         });

// A script that is a pipe nobody writes to: the player waits in opening it, and a stop signal
// there ends it by that signal, the trace that stood untouched.
TEST(stoppedwhileopening, afifoendsbythesignal) {
  const std::string fifo = tempfile("script.fifo", "");
  fs::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string trace = freshfile("trace.jsonl", "old\n");
  startedplayer player = startplayer({"--trace", trace, fifo});
  ASSERT_GT(player.pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // into the open
  kill(player.pid, SIGTERM);
  const int status = player.wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status << readfile(player.errpath);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_FALSE(has(readfile(player.errpath), "Interrupted system call"));
  EXPECT_EQ(readfile(trace), "old\n");
}

// A script on a pipe that brings only comments, in a stream (busy) or one and then nothing
// (idle): a stop signal ends the run at once, not at the next command.
class stoppedamongcomments : public ::testing::TestWithParam<bool> {};

TEST_P(stoppedamongcomments, endsatonce) {
  const bool busy = GetParam();
  const std::string fifo = tempfile("comments.fifo", "");
  fs::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string trace = freshfile("trace.jsonl", "old\n");
  startedplayer player = startplayer({"--trace", trace, fifo});
  ASSERT_GT(player.pid, 0);
  const int writer = open(fifo.c_str(), O_WRONLY);  // once the player reads it
  ASSERT_NE(writer, -1);
  auto previous = std::signal(SIGPIPE, SIG_IGN);  // the player goes while this writes
  std::atomic<bool> stop = false;
  std::thread comments([&] {
    const std::string line = "# a comment, and nothing else\n";
    do {
      if (write(writer, line.data(), line.size()) < 0) return;
    } while (busy && !stop);
  });
  ASSERT_TRUE(waitfor(player.outpath, "== main scene")) << readfile(player.errpath);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(player.pid, SIGTERM);
  int status = player.wait(std::chrono::seconds(10));
  stop = true;
  comments.join();
  close(writer);
  std::signal(SIGPIPE, previous);
  ASSERT_TRUE(WIFSIGNALED(status)) << "still running 10 s after SIGTERM: " << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  expectwholerecords(readfile(trace));
  EXPECT_TRUE(besides(trace).empty()) << besides(trace).front();
}

INSTANTIATE_TEST_SUITE_P(pipes, stoppedamongcomments, ::testing::Values(true, false),
                         [](const auto& info) {
                           return std::string(info.param ? "busy" : "idle");
                         });

// A pipe whose reader has gone (| head -1) is a write that fails, not a signal that ends the
// player: the run stops at once, its files whole, says that standard output cannot be written,
// and leaves no partial file.
TEST(brokenpipe, failsthewriteinsteadofendingtheplayer) {
  const std::string record = freshfile("r.play", "old\n"), status = tempfile("status", "");
  const std::string script = tempfile("long.play", "frame 3000\n"), err = tempfile("err", "");
  runshell("{ " + shellword(QEM_PLAYER) + " --trace - --record " + shellword(record) + " " +
           shellword(script) + " 2>" + shellword(err) + "; echo $? >" + shellword(status) +
           "; } | head -c 100 >/dev/null");
  EXPECT_EQ(readfile(status), "1\n") << readfile(err);
  EXPECT_TRUE(has(readfile(err), "qem-player: cannot write standard output: Broken pipe"))
      << readfile(err);
  // It stopped at once (here before the script's long command ran to its end, if it began),
  // and its record is whole, holding no more frames than it ran.
  const std::string told = readfile(record);
  EXPECT_EQ(told.find("frame 3000"), std::string::npos) << told;
  EXPECT_NE(told.find("# replay: qem-player "), std::string::npos) << told;
  EXPECT_EQ(told.back(), '\n');
  EXPECT_TRUE(besides(record).empty()) << besides(record).front();
}

TEST(crash, inapluginsentrykeepswhatwaswrittenbesidethefilesandtellswhere) {
  // A folder whose qem-dossier.so aborts in its entry, beside the real panorama module.
  fs::path folder = tempfile("plugins", "");
  fs::remove_all(folder);
  fs::create_directory(folder);
  fs::create_symlink(QEM_ABORTING_ENTRY, folder / "qem-dossier.so");
  fs::create_symlink(fs::path(QEM_PLAYER).parent_path().parent_path() / "lib" / "qem-panorama.so",
                     folder / "qem-panorama.so");
  const std::string trace = freshfile("trace.jsonl", "old\n");
  startedplayer player = startplayer({"--plugins", folder.string(), "--trace", trace, "/dev/null"});
  ASSERT_GT(player.pid, 0);
  int status = player.wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGABRT);

  // The file that stood there is whole; what the run wrote is kept beside it, named.
  EXPECT_EQ(readfile(trace), "old\n");
  std::vector<std::string> kept = besides(trace);
  ASSERT_EQ(kept.size(), 1u);
  const std::string partial = (fs::path(trace).parent_path() / kept[0]).string();
  const std::string err = readfile(player.errpath);
  EXPECT_TRUE(has(err, "qem-player: ended by signal 6; the trace so far is in " + partial + "\n"))
      << err;
  const std::string written = readfile(partial);
  expectwholerecords(written);
  EXPECT_TRUE(has(written, "{\"op\":\"declare\",\"name\":\"menu/dots\",\"class\":\"content\"}\n"))
      << "the catalogue's declarations";
  EXPECT_TRUE(has(written, "{\"op\":\"declare\",\"name\":\"crash/declared\",\"class\":null}\n"))
      << "and the entry's, made before it aborted";
  // The account is out up to the entry that crashed.
  EXPECT_TRUE(has(readfile(player.outpath), "== qem-dossier.so: load_dossier\n"))
      << readfile(player.outpath);
  fs::remove(partial);
}

}  // namespace
