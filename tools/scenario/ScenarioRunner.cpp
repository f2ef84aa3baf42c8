/*
 * Drives the application on a HeadlessWindowSystem that stays installed as the ui window system
 * for the runner's lifetime. Run parses and executes each line, lets pending messages be handled,
 * and then Report prints, as JSON lines, every recorded menu, save dialog, written file, message
 * box and launch not printed before. Any error for the line follows, and last the program is ended
 * if its window has gone. start, wait, scale, the menu, dialog and shell answers, and
 * during-request run without the application; every other command needs start first.
 */
#include "tools/scenario/ScenarioRunner.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tools/scenario/AccessibleDump.h"
#include "tools/scenario/JsonText.h"
#include "tools/scenario/StateDump.h"

namespace scenario {
namespace {

namespace ui = platform::ui;
using platform::headless::MouseButton;

// A virtual-key code and the modifiers held down for that one key press only.
struct KeyPress {
    int code = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// A key by its name or its letter, after the modifiers held with it: "Enter", "shift+Tab", "ctrl+L".
std::optional<KeyPress> ParseKey(std::string_view text) {
    // Named keys map to virtual-key codes. A single capital letter stands for its own character
    // code, for example "L" gives 76.
    static const std::map<std::string, int, std::less<>> codes{
        {"Enter", ui::kVkReturn}, {"Escape", ui::kVkEscape}, {"Tab", ui::kVkTab},
        {"Space", ui::kVkSpace},  {"Up", ui::kVkUp},         {"Down", ui::kVkDown},
        {"Left", ui::kVkLeft},    {"Right", ui::kVkRight},   {"Home", ui::kVkHome},
        {"End", ui::kVkEnd},      {"PageUp", ui::kVkPageUp}, {"PageDown", ui::kVkPageDown},
        {"Menu", ui::kVkApps},    {"F10", ui::kVkF10}};
    KeyPress press;
    // Each prefix is tried once, in the order ctrl, shift, alt. So "ctrl+shift+Tab" works, but
    // "shift+ctrl+Tab" leaves "ctrl+Tab", which is refused.
    for (const auto& [prefix, held] : {std::pair<std::string_view, bool*>{"ctrl+", &press.ctrl},
                                       {"shift+", &press.shift},
                                       {"alt+", &press.alt}}) {
        if (text.starts_with(prefix)) {
            *held = true;
            text.remove_prefix(prefix.size());
        }
    }
    // Only capitals count as letters, so "l" is an unknown key.
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') {
        press.code = text[0];
    } else if (const auto code = codes.find(text); code != codes.end()) {
        press.code = code->second;
    } else {
        return std::nullopt;
    }
    return press;
}

// What during-request may give while the program waits: the user's input, and looks at the screen.
// The input that goes to a native widget is handed to the window system as that widget's input.
bool GivenWhileWaiting(std::string_view name) {
    // Commands left out, among them start, wait, resize, act and during-request itself, are
    // refused by DuringRequest.
    static const std::set<std::string, std::less<>> commands{"move",
                                                             "press",
                                                             "release",
                                                             "click",
                                                             "dblclick",
                                                             "rclick",
                                                             "wheel",
                                                             "type",
                                                             "key",
                                                             "focus",
                                                             "blur",
                                                             "select",
                                                             "dblclick-suggestion",
                                                             "close",
                                                             "dump",
                                                             "screenshot"};
    return commands.contains(name);
}

// The commands that a native widget (the keyword box or the suggestion list) takes.
// GiveWhileWaiting routes these through the window system's WidgetInput instead of running them at
// once.
bool WidgetInput(std::string_view name) {
    static const std::set<std::string, std::less<>> commands{"type", "key",    "focus",
                                                             "blur", "select", "dblclick-suggestion"};
    return commands.contains(name);
}

// A chosen id of 0 never matches an item, so it prints null, as does an id that no item has.
std::string MenuItemText(const ui::Menu& menu, int id) {
    for (const ui::MenuItem& item : menu.items) {
        if (id != 0 && item.id == id) {
            return JsonString(item.text);
        }
    }
    return "null";
}

}  // namespace

// system_ is installed as the ui window system before the application can exist, so every window
// it makes lives on the headless system.
ScenarioRunner::ScenarioRunner(std::ostream& out, std::filesystem::path programFolder,
                               platform::net::TransportLimits requestLimits)
    : out_(out), programFolder_(std::move(programFolder)), requestLimits_(requestLimits) {
    ui::SetWindowSystem(&system_);
}

ScenarioRunner::~ScenarioRunner() {
    // The application goes first, while system_ is still installed, so its windows are torn down
    // there; only then is the window system unset.
    application_.reset();
    ui::SetWindowSystem(nullptr);
}

void ScenarioRunner::Run(std::istream& script) {
    std::string line;
    // line_ counts from 1 and holds the current line while the command runs, so during-request can
    // note it.
    for (line_ = 1; std::getline(script, line); ++line_) {
        ParsedLine parsed = ParseScenarioLine(line);
        // A line the parser refused has no command, so nothing runs and the parser's error is
        // reported.
        std::optional<std::string> error = parsed.command ? Execute(*parsed.command) : std::nullopt;
        if (!parsed.error.empty()) {
            error = parsed.error;
        }
        // Messages the command posted are handled before reporting, so the events they cause print
        // on this line's output, ahead of its error.
        system_.ProcessPendingMessages();
        Report();
        if (error) {
            PrintError(line_, *error);
        }
        // Checked after every line, so a close, or any other way the window disappears, prints
        // exit on that same line.
        EndWhenClosed();
    }
}

void ScenarioRunner::EndWhenClosed() {
    // application_ is reset right after exit is printed, so exit prints only once.
    if (application_ && !system_.IsWindow(application_->Main().window)) {
        Print("{\"event\":\"exit\"}");
        application_.reset();
    }
}

std::optional<std::string> ScenarioRunner::Execute(const ScenarioCommand& command) {
    const std::string& name = command.name;
    if (name == "start") {
        return Start();
    }
    if (name == "wait") {
        // A negative delay counts as zero.
        system_.AdvanceClock(std::max(command.numbers[0], 0));
        return std::nullopt;
    }
    if (name == "scale") {
        return Scale(command.numbers[0]);
    }
    if (name == "answer-menu") {
        system_.AnswerNextMenu(command.text);
        return std::nullopt;
    }
    if (name == "answer-dialog") {
        AnswerDialog(command.text);
        return std::nullopt;
    }
    if (name == "during-request") {
        return DuringRequest(command.text);
    }
    if (name == "shell") {
        return AnswerShell(command.text);
    }
    // From here on every command needs the running program.
    if (!application_) {
        return "the program has not been started (\"start\" first)";
    }
    app::MainWindow& main = application_->Main();
    if (name == "dump") {
        Print(StateJson(main, system_));
    } else if (name == "dump-rows") {
        // Negative row counts become 0, which still lists both tables' counts but no rows.
        Print(StateJson(main, system_, std::max(command.numbers[0], 0)));
    } else if (name == "accessible") {
        // The tree of drawn controls comes with the accessible names of the two native widgets,
        // which are not in that tree.
        Print(AccessibleJson(system_.AccessibleTree(main.window), KeywordBox().Options().accessibleName,
                             SuggestionList().Options().accessibleName));
    } else if (name == "act") {
        return Act(command.text);
    } else if (name == "activate-row") {
        return ActivateRow(command.numbers[0], command.numbers[1]);
    } else if (name == "screenshot") {
        // The path is the command's text and is written to as given.
        if (!system_.ScreenImage(main.window).WritePng(command.text)) {
            return "cannot write " + command.text;
        }
    } else if (name == "type") {
        KeywordBox().UserEnterText(command.text);
    } else if (name == "key") {
        return Key(command.text);
    } else if (name == "focus") {
        return Focus(command.text);
    } else if (name == "blur") {
        system_.ClearNativeFocus();
    } else if (name == "select") {
        SuggestionList().UserSelect(command.numbers[0]);
    } else if (name == "dblclick-suggestion") {
        // Double-clicks the item that is selected now, whichever that is.
        SuggestionList().UserDoubleClick(SuggestionList().Selected());
    } else if (name == "resize") {
        return Resize(command.numbers[0], command.numbers[1]);
    } else if (name == "close") {
        system_.CloseWindow(main.window);
    } else {
        // The parser accepts only names from its table, and every name in it not handled above is
        // a mouse command.
        return Mouse(command);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Scale(int scale) {
    // Scales outside 1 to 4 are refused and leave the current scale alone.
    constexpr int kLargestScale = 4;
    if (scale < 1 || scale > kLargestScale) {
        return "a scale is 1 to " + std::to_string(kLargestScale);
    }
    system_.SetScale(scale);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Start() {
    if (application_) {
        return "the program runs already";
    }
    // The application reports each HTTP request through this callback, so request events print
    // while the line runs, ahead of that line's reported events.
    const auto printRequest = [this](std::string_view method, std::string_view address) {
        Print("{\"event\":\"request\",\"method\":" + JsonString(method) + ",\"url\":" + JsonString(address) +
              "}");
    };
    application_.emplace(programFolder_, printRequest, requestLimits_);
    application_->Start();
    const std::filesystem::path& base = application_->Main().seedBase;
    // Watching begins after Start, so files the program already has in these folders under its
    // seed base count as seen and only later writes are reported.
    files_.WatchFolder(base / "qsed");
    files_.WatchFolder(base / "bdhd");
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Mouse(const ScenarioCommand& command) {
    // The two script numbers are a point in the main window, turned into a screen point for the
    // mouse calls.
    const ui::Point at =
        system_.ScreenPoint(application_->Main().window, {command.numbers[0], command.numbers[1]});
    const std::string& name = command.name;
    if (name == "move") {
        system_.MouseMove(at);
    } else if (name == "press") {
        system_.MouseDown(at);
    } else if (name == "release") {
        system_.MouseUp(at);
    } else if (name == "click") {
        system_.Click(at);
    } else if (name == "dblclick") {
        // Two clicks at the same point, with no clock advance between them.
        system_.Click(at);
        system_.Click(at);
    } else if (name == "rclick") {
        system_.Click(at, MouseButton::kRight);
    } else if (name == "wheel") {
        // wheel's third number goes to the wheel call unchanged.
        system_.Wheel(at, command.numbers[2]);
    }
    return std::nullopt;
}

// The key goes where the keyboard is: the native widget that has it, else the window.
std::optional<std::string> ScenarioRunner::Key(const std::string& name) {
    const std::optional<KeyPress> press = ParseKey(name);
    if (!press) {
        return "unknown key \"" + name +
               "\" (a letter A to Z or Enter, Escape, Tab, Space, Up, Down, Left, " +
               "Right, Home, End, PageUp, PageDown, Menu, F10, after ctrl+, shift+ or alt+)";
    }
    // The modifiers are set only around this KeyDown and all cleared after it, so no key leaves
    // ctrl, shift or alt held for the next command.
    system_.SetCtrlDown(press->ctrl);
    system_.SetShiftDown(press->shift);
    system_.SetAltDown(press->alt);
    system_.KeyDown(press->code);
    system_.SetCtrlDown(false);
    system_.SetShiftDown(false);
    system_.SetAltDown(false);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Focus(const std::string& target) {
    if (target == "keyword") {
        KeywordBox().Focus();
    } else if (target == "suggestions") {
        SuggestionList().Focus();
    } else {
        return "focus takes \"keyword\" or \"suggestions\"";
    }
    return std::nullopt;
}

// As the user's drag of the bottom-right corner would leave it.
std::optional<std::string> ScenarioRunner::Resize(int width, int height) {
    // The top-left corner stays where it is, and negative sizes become 0. The exit-size-move
    // message afterwards makes the window react as at the end of a drag.
    const ui::Hwnd window = application_->Main().window;
    const ui::Rect rect = system_.GetWindowRect(window);
    system_.MoveWindow(window,
                       ui::RectFromXYWH(rect.left, rect.top, std::max(width, 0), std::max(height, 0)));
    system_.SendMessage(window, ui::kWmExitSizeMove, 0, 0);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::DuringRequest(const std::string& line) {
    // The text after during-request is parsed as a scenario line of its own. A blank or a comment
    // there has neither command nor error, which is why a message is supplied.
    ParsedLine parsed = ParseScenarioLine(line);
    if (!parsed.command) {
        return parsed.error.empty() ? "during-request needs a command" : parsed.error;
    }
    if (!GivenWhileWaiting(parsed.command->name)) {
        return "during-request takes the user's input, dump or screenshot, not \"" + parsed.command->name +
               "\"";
    }
    // The command is copied into the callback with the current line number, so an error it raises
    // later is reported against the during-request line, not the line running when the wait comes.
    system_.WhileWaiting([this, command = *parsed.command, at = line_] { GiveWhileWaiting(command, at); });
    return std::nullopt;
}

void ScenarioRunner::GiveWhileWaiting(const ScenarioCommand& command, int line) {
    const auto give = [this, command, line] {
        if (const std::optional<std::string> error = Execute(command)) {
            PrintError(line, *error);
        }
    };
    // Commands that are not native-widget input run at once, inside the wait.
    if (!WidgetInput(command.name)) {
        give();
        return;
    }
    // Only key passes a key code to WidgetInput, and the other widget commands pass 0. A key name
    // ParseKey refuses also gives 0 here, and Execute reports that error when give runs.
    const std::optional<KeyPress> key = command.name == "key" ? ParseKey(command.text) : std::nullopt;
    const int code = key ? key->code : 0;
    system_.WidgetInput(application_->Main().window, code, give);
}

void ScenarioRunner::AnswerDialog(const std::string& answer) {
    // The text "cancel" answers with no file. Every other text is taken as the chosen path.
    if (answer == "cancel") {
        system_.AnswerNextSaveDialog(std::nullopt);
        return;
    }
    system_.AnswerNextSaveDialog(answer);
    // The answered path is watched, so a save to it shows up as a file event.
    files_.Watch(answer);
}

std::optional<std::string> ScenarioRunner::AnswerShell(const std::string& answer) {
    // Maps the script's words to the result the next shell open reports.
    static const std::map<std::string, ui::OpenResult, std::less<>> answers{
        {"opens", ui::OpenResult::kOpened},
        {"no-program", ui::OpenResult::kNoProgram},
        {"fails", ui::OpenResult::kFailed}};
    const auto found = answers.find(answer);
    if (found == answers.end()) {
        return "shell takes \"opens\", \"no-program\" or \"fails\"";
    }
    system_.SetShellAnswer(found->second);
    return std::nullopt;
}

// The first drawn control of that name.
std::optional<std::string> ScenarioRunner::Act(const std::string& controlName) {
    const ui::Hwnd window = application_->Main().window;
    // Searches the tree of drawn controls in order and sends an action request, by node key, to
    // the first node whose name matches exactly.
    for (const ui::AccessibleNode& node : system_.AccessibleTree(window)) {
        if (node.name == controlName) {
            system_.RequestAccessible(window,
                                      {.key = node.key, .kind = ui::AccessibleRequest::Kind::kAction});
            return std::nullopt;
        }
    }
    return "no control named \"" + controlName + "\"";
}

// Tables and rows are counted from 1 here, as the other commands count.
std::optional<std::string> ScenarioRunner::ActivateRow(int table, int row) {
    const ui::Hwnd window = application_->Main().window;
    int seen = 0;
    for (const ui::AccessibleNode& node : system_.AccessibleTree(window)) {
        // seen counts only table nodes, so table 2 is the second table in tree order, and a table
        // of 0 or less never matches. The row is made 0-based: "activate-row 1 3" asks the first
        // table for row index 2.
        if (node.table && ++seen == table) {
            system_.RequestAccessible(
                window, {.key = node.key, .kind = ui::AccessibleRequest::Kind::kActivateRow, .row = row - 1});
            return std::nullopt;
        }
    }
    return "no table " + std::to_string(table);
}

platform::headless::HeadlessEditBox& ScenarioRunner::KeywordBox() {
    return static_cast<platform::headless::HeadlessEditBox&>(*application_->Main().keywordBox);
}

platform::headless::HeadlessListBox& ScenarioRunner::SuggestionList() {
    return static_cast<platform::headless::HeadlessListBox&>(*application_->Main().suggestionList);
}

void ScenarioRunner::Report() {
    // Each recorded list only grows. The counter is the index of the first call not yet printed,
    // so every call prints exactly once.
    for (; menusReported_ < system_.MenuCalls().size(); ++menusReported_) {
        const platform::headless::MenuCall& call = system_.MenuCalls()[menusReported_];
        std::vector<std::string> items;
        for (const ui::MenuItem& item : call.menu.items) {
            items.push_back(item.text);
        }
        Print("{\"event\":\"menu\",\"items\":" + JsonStrings(items) +
              ",\"chosen\":" + MenuItemText(call.menu, call.chosen) + "}");
    }
    for (; dialogsReported_ < system_.SaveDialogCalls().size(); ++dialogsReported_) {
        const platform::headless::SaveDialogCall& call = system_.SaveDialogCalls()[dialogsReported_];
        Print("{\"event\":\"dialog\",\"filter\":" + JsonString(call.options.filter) +
              ",\"proposed\":" + JsonString(call.options.fileName) +
              ",\"answer\":" + (call.answer ? JsonString(*call.answer) : "null") + "}");
    }
    // Files print after dialogs, so a save shows its dialog event before its file event.
    for (const WrittenFile& file : files_.Changes()) {
        Print("{\"event\":\"file\",\"path\":" + JsonString(file.path.string()) + ",\"hex\":\"" +
              HexBytes(file.bytes) + "\"}");
    }
    for (; messageBoxesReported_ < system_.MessageBoxCalls().size(); ++messageBoxesReported_) {
        const platform::headless::MessageBoxCall& call = system_.MessageBoxCalls()[messageBoxesReported_];
        Print("{\"event\":\"messagebox\",\"caption\":" + JsonString(call.caption) +
              ",\"text\":" + JsonString(call.text) + "}");
    }
    // Launches print last, after message boxes.
    for (; launchesReported_ < system_.ShellCalls().size(); ++launchesReported_) {
        Print("{\"event\":\"launch\",\"target\":" +
              JsonString(system_.ShellCalls()[launchesReported_].target) + "}");
    }
}

void ScenarioRunner::PrintError(int line, const std::string& text) {
    Print("{\"event\":\"error\",\"line\":" + std::to_string(line) + ",\"text\":" + JsonString(text) + "}");
}

void ScenarioRunner::Print(const std::string& line) {
    // Each line is flushed, so a reader of the stream sees every event at once.
    out_ << line << '\n' << std::flush;
}

}  // namespace scenario
