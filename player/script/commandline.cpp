/*
 * Turns the player's argument words into the fields of a playeroptions, in one pass from left to
 * right. readcommandline sorts the words into SCRIPT, the end of the options, switches and options
 * with a value, and looks the last two up in constant tables whose rows say which field to set and
 * how. The first word it cannot take ends the pass with a message in error, while what earlier
 * words set stays in out. usage puts the help text together; it is written by hand and not drawn
 * from the tables, so a new option needs both a row and its lines there.
 */
#include "player/script/commandline.h"

#include <string_view>

#include "player/platform/module.h"
#include "player/script/script.h"

namespace {

// An option that takes a value: its name, what the value must be, and how it is taken (false
// for a value it cannot take).
struct valueoption {
  const char* name;
  // Ends up in the middle of the message "the option NAME needs ..., not 'VALUE'", so it has to
  // read on from "needs".
  const char* needs;
  // A plain function pointer: a row can hold an instance of text or a lambda, but only a lambda
  // that captures nothing.
  bool (*take)(const std::string& value, playeroptions& out);
};

// A name, a folder or a file: any text but the empty one.
template <auto field>
bool text(const std::string& value, playeroptions& out) {
  // An empty value comes from "--scene=" or from an empty argument after the option; both are
  // refused.
  if (value.empty()) return false;
  // The field is a template argument, so each option gets a function of its own that fits the
  // table's pointer. An option given twice keeps the later value.
  out.*field = value;
  return true;
}

// An option that takes no value: it turns its switch on.
struct flagoption {
  const char* name;
  // A pointer to the member, not to an object, so that the constant table serves whichever
  // playeroptions is being filled.
  bool playeroptions::*flag;
};

// Names are matched whole, dashes included, so a shortened "--con" is unknown. A name belongs in
// one table only: this one is searched first and would hide the same name in the other.
const flagoption flagoptions[] = {
    {"--help", &playeroptions::help},     {"--console", &playeroptions::console},
    {"--window", &playeroptions::window}, {"--presenter", &playeroptions::presenter},
    {"--labels", &playeroptions::labels},
};

const valueoption valueoptions[] = {
    {"--plugins", "a folder", text<&playeroptions::plugins>},
    {"--catalog", "a file or none", text<&playeroptions::catalog>},
    {"--scene", "a scene name", text<&playeroptions::scene>},
    {"--trace", "a file or -", text<&playeroptions::trace>},
    {"--record", "a file", text<&playeroptions::record>},
    {"--snapshot", "a file", text<&playeroptions::snapshot>},
    {"--png", "a folder", text<&playeroptions::png>},
    {"--seed", "a whole number, 0 or more",
     [](const std::string& v, playeroptions& out) { return readnumber(v, out.seed); }},
    {"--step", "seconds (a number or a ratio A/B, 0 or more)",
     [](const std::string& v, playeroptions& out) { return readseconds(v, out.step); }},
    {"--frames", "a whole number, 0 or more",
     [](const std::string& v, playeroptions& out) {
       // The bound is tested after the number has been read into out, so 0 passes, and a refused
       // number may already stand in the field when false is returned.
       return readnumber(v, out.frames) && out.frames >= 0;
     }},
    {"--fullscreen", "a monitor's number, 1 for the primary",
     [](const std::string& v, playeroptions& out) {
       // Monitors count from 1, so 0 is refused here.
       return readnumber(v, out.fullscreen) && out.fullscreen >= 1;
     }},
};

}  // namespace

// Fields that no word names keep what the caller put in them, and a script already set in out
// counts as the one allowed, so out should come in fresh.
bool readcommandline(int argc, const char* const* argv, playeroptions& out, std::string& error) {
  out.noarguments = argc <= 1;
  bool optionsended = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view word = argv[i];
    // A lone "-" is a SCRIPT, not an option. So is an empty word, whose substr is empty too, and
    // so is every word after "--", even "--help" or a second "--".
    if (optionsended || word == "-" || word.substr(0, 1) != "-") {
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
    // Only the first '=' splits, so "--scene=a=b" gives the value "a=b". A word with a single dash
    // is left whole, and the message for an unknown option then shows it as typed.
    if (size_t equals = name.find('='); equals != std::string::npos && name.starts_with("--")) {
      given = name.substr(equals + 1);
      name.erase(equals);
    }
    const flagoption* flag = nullptr;
    for (const flagoption& f : flagoptions)
      if (name == f.name) flag = &f;
    if (flag) {
      // "--help=1" ends here, whereas in "--help 1" the 1 is a word of its own and becomes the
      // SCRIPT.
      if (given) {
        error = "the option " + name + " takes no value";
        return false;
      }
      // Even --help only sets its switch: the words after it are still read, and a bad one still
      // fails the whole line.
      out.*(flag->flag) = true;
      continue;
    }
    const valueoption* option = nullptr;
    for (const valueoption& o : valueoptions)
      if (name == o.name) option = &o;
    // Tested before a value is looked for, so an unknown option at the end of the line is called
    // unknown, not short of a value.
    if (!option) {
      // A single dash too: a SCRIPT whose name starts with one follows -- (or ./).
      error = "unknown option '" + name + "'";
      return false;
    }
    // "--seed=" counts as given, though empty, so it does not reach for the next word.
    if (!given) {
      if (i + 1 >= argc) {
        error = "the option " + name + " needs a value";
        return false;
      }
      // The next word is taken whatever it looks like, and i moves past it: "--trace -" gives
      // trace the "-", which is then no SCRIPT, and "--scene --help" names a scene "--help".
      given = argv[++i];
    }
    if (!option->take(*given, out)) {
      // For "--scene=" this reads: the option --scene needs a scene name, not ''.
      error = "the option " + name + " needs " + option->needs + ", not '" + *given + "'";
      return false;
    }
  }
  // Words are judged one by one, not together: --console with --window returns true as well.
  return true;
}

// The defaults named in the text are plain words, so changing a default elsewhere does not change
// them here.
std::string usage() {
  // Adjacent literals join before any + is applied; the std::string around the first run makes the
  // + after it join strings, with moduleending put in twice for the plug-ins' file names.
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
             "  --png DIR            the folder of the frames drawn as PNG: the last one as\n"
             "                       last.png at the end, and those of the snapshot command\n"
             "                       (made when missing; where no frame is drawn, as on Linux,\n"
             "                       each is written as its SVG sketch, NAME.svg)\n"
             "  --console            the interactive console, after SCRIPT if one is given\n"
             "  --window             the window (Windows): frames drawn in real time, the keys\n"
             "                       as at the console, after SCRIPT if one is given\n"
             "  --presenter          two windows (Windows), after SCRIPT if one is given: the\n"
             "                       program, the audience's frame alone, and the presenter's\n"
             "                       view: the frame scaled down, the status line, the mode and\n"
             "                       its keys, the key line, the settings changed, the elapsed\n"
             "                       time and the clock, the rate, the record. --frames N ends\n"
             "                       it after N frames; snapshot NAME writes NAME-presenter.png\n"
             "                       too. The Windows player with no arguments at all opens it\n"
             "  --fullscreen N       the presenter's program as a borderless window over the\n"
             "                       whole of monitor N (1 the primary), at 4:3 with bars\n"
             "  --labels             the scenes' labels drawn over the picture (the drawn frame\n"
             "                       of --png, snapshot and the window; with --presenter over\n"
             "                       the presenter's view only; F9 turns them on and off): a\n"
             "                       diagnostic, which the audience's picture has not. The SVG\n"
             "                       sketch always has them\n"
             "  --help               this text\n"
             "An option's value may also follow it after '=' (--seed=7); -- ends the options\n"
             "(a SCRIPT whose name starts with - follows it).\n"
             "With no SCRIPT the console opens when standard input is a terminal; otherwise no\n"
             "script is played.\n"
             "\n") +
         scripthelp +
         "\n"
         "The console (a terminal; Linux), the window and the presenter (Windows) run frames\n"
         "in real time, one per step, and send each key to the main scene at once: a\n"
         "character c as (key, c); space, Backspace, Return and Tab as key space, back,\n"
         "return and tab; the arrows as (arrow, up/down/left/right); Ctrl+letter as the\n"
         "letter with Control held. F2 writes the frame shown as qem-frame-N (N its frame\n"
         "number) in the --png folder or the current one (the console: its SVG sketch; the\n"
         "window: PNG; the presenter: qem-presenter-N.png beside it), F3 sends\n"
         "(shift, down), F4 stop, F5 (amico, down),\n"
         "F6 (amico, a), F7 holds Control for the next key, F9 the labels on the drawn\n"
         "frame (the window; the presenter's view), F10 or Esc q quits, F11 counts the\n"
         "presenter's elapsed time from 0. In the windows a key held with Alt alone is the\n"
         "system's (Alt+F4 closes the window and ends the run); closing a window ends it.\n"
         "\n"
         "Exit status: 0 done; 1 the run could not start or go on (a plug-in, an entry,\n"
         "a scene, the catalogue, a file, a picture, standard input or output, the clock,\n"
         "memory, the terminal, the windows); 2 a bad option, an output that is the same file\n"
         "as an input or another output, an unreadable script line, or a console, window or\n"
         "presenter that cannot run with the options (or without a terminal, or in a build\n"
         "without one). A signal (SIGINT, SIGTERM, SIGHUP) ends the run with every file written,\n"
         "and then the player with the signal.\n";
}
