#include "player/script/commandline.h"

#include <string_view>

#include "platform/module.h"
#include "player/script/script.h"

bool readcommandline(int argc, const char* const* argv, playeroptions& out, std::string& error) {
  bool optionsended = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view word = argv[i];
    if (optionsended || word == "-" || word.substr(0, 2) != "--") {
      if (out.script) {
        error = "only one SCRIPT may be given, not '" + std::string(word) + "' as well";
        return false;
      }
      out.script = std::string(word);
      continue;
    }
    if (word == "--") {
      optionsended = true;
      continue;
    }
    std::string name(word);
    std::optional<std::string> given;
    if (size_t equals = name.find('='); equals != std::string::npos) {
      given = name.substr(equals + 1);
      name.erase(equals);
    }
    if (name == "--help" || name == "--console") {
      if (given) {
        error = "the option " + name + " takes no value";
        return false;
      }
      (name == "--help" ? out.help : out.console) = true;
      continue;
    }
    if (!given) {
      if (i + 1 >= argc) {
        error = "the option " + name + " needs a value";
        return false;
      }
      given = argv[++i];
    }
    const std::string& value = *given;
    auto bad = [&](const char* what) {
      error = "the option " + name + " needs " + what + ", not '" + value + "'";
      return false;
    };
    if (name == "--plugins") {
      if (value.empty()) return bad("a folder");
      out.plugins = value;
    } else if (name == "--catalog") {
      if (value.empty()) return bad("a file or none");
      out.catalog = value;
    } else if (name == "--scene") {
      if (value.empty()) return bad("a scene name");
      out.scene = value;
    } else if (name == "--trace") {
      if (value.empty()) return bad("a file or -");
      out.trace = value;
    } else if (name == "--record") {
      if (value.empty()) return bad("a file");
      out.record = value;
    } else if (name == "--snapshot") {
      if (value.empty()) return bad("a file");
      out.snapshot = value;
    } else if (name == "--seed") {
      if (!readnumber(value, out.seed)) return bad("a whole number, 0 or more");
    } else if (name == "--step") {
      if (!readseconds(value, out.step)) return bad("seconds (a number or a ratio A/B, 0 or more)");
    } else if (name == "--frames") {
      if (!readnumber(value, out.frames) || out.frames < 0) return bad("a whole number, 0 or more");
    } else {
      error = "unknown option '" + name + "'";
      return false;
    }
  }
  return true;
}

std::string usage() {
  return std::string(
             "Usage: qem-player [options] [SCRIPT]\n"
             "\n"
             "Runs the qem-dossier and qem-panorama plug-ins without the real host: declares\n"
             "the host's content, loads the plug-ins, makes a scene the main scene and loads\n"
             "it, plays SCRIPT (a file of commands, or - for standard input), then runs\n"
             "--frames more frames, or opens the console. Standard output tells what the\n"
             "operator would see, unless the trace goes there or the console runs.\n"
             "\n"
             "Options:\n"
             "  --plugins DIR        folder of qem-dossier" +
             std::string(moduleending) + " and qem-panorama" + moduleending +
             "\n"
             "                       (default: ../lib beside the player)\n"
             "  --catalog FILE|none  the host's content (default: the embedded catalogue;\n"
             "                       none: an empty host)\n"
             "  --scene NAME         the main scene, loaded before the script runs\n"
             "                       (default: dossier/sample)\n"
             "  --trace FILE         the JSON Lines trace, - for standard output (default: none)\n"
             "  --seed N             seed of the simulation's generator (default: 1)\n"
             "  --step SECONDS       host clock step of one frame, a number or a ratio A/B\n"
             "                       (default: 1/60)\n"
             "  --frames N           frames to run after the script (default: 0)\n"
             "  --record FILE        the run's commands as a script that replays it\n"
             "  --snapshot FILE      an SVG picture of the last frame, written at the end\n"
             "  --console            the interactive console, after SCRIPT if one is given\n"
             "  --help               this text\n"
             "An option's value may also follow it after '=' (--seed=7).\n"
             "With no SCRIPT the console opens when standard input is a terminal; otherwise no\n"
             "script is played.\n"
             "\n") +
         scripthelp +
         "\n"
         "The console runs frames in real time, one per step, and sends each key to the main\n"
         "scene at once: a character c as (key, c); space, Backspace, Return and Tab as\n"
         "key space, back, return and tab; the arrows as (arrow, up/down/left/right);\n"
         "Ctrl+letter as the letter with Control held. F2 writes a snapshot\n"
         "(qem-frame-N.svg), F3 sends (shift, down), F4 stop, F5 (amico, down),\n"
         "F6 (amico, a), F7 holds Control for the next key, F10 or Esc q quits.\n"
         "\n"
         "Exit status: 0 done; 1 the run could not start or go on (a plug-in, an entry,\n"
         "a scene, the catalogue, a file, the terminal); 2 a bad option, an unreadable\n"
         "script line, or a console without a terminal or with options it cannot take.\n";
}
