/*
 * Prints log messages to stderr, records them and passes them to listeners, and turns call stacks
 * into text through libbacktrace. Logging goes through Logger::Write, which reads one shared state
 * that the static setters change. Errors and exceptions get a stack trace there: Capture gathers
 * raw addresses, and Text names them afterwards through AddFrame.
 */
#include "engine/core/Log.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

struct LogState {
  bool enabled = true;
  bool recording = false;
  int nextListener = 1;
  std::map<int, Logger::Listener> listeners;
  std::vector<LogMessage> recorded;
};

// Built on first use, so logging already works while globals elsewhere are still being
// constructed.
LogState& State() {
  static LogState state;
  return state;
}

const char* Label(LogType type) {
  switch (type) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Log:
      return "info";
    case LogType::Exception:
      return "exception";
  }
  return "?";
}

// libbacktrace has no call to free a state, so one is created and kept. The 0 declares
// single-threaded use.
backtrace_state* Backtrace() {
  static backtrace_state* state = backtrace_create_state(nullptr, 0, nullptr, nullptr);
  return state;
}

struct TraceText {
  std::string text;
  int skip;
};

// libbacktrace calls this for each frame at an address, inlined ones innermost first; returning 0
// asks for the next. Skips are counted before the name check, so a frame without a name uses one
// up too.
int AddFrame(void* data, uintptr_t, const char* file, int line, const char* function) {
  auto& trace = *static_cast<TraceText*>(data);
  if (trace.skip > 0) {
    --trace.skip;
    return 0;
  }
  if (!function) return 0;
  int status = 0;
  // The demangler allocates with malloc, hence std::free. A name it cannot demangle, such as a
  // plain C function's, gives a nonzero status and is printed raw.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(function, nullptr, nullptr, &status), std::free);
  trace.text += status == 0 ? demangled.get() : function;
  if (file) trace.text += " (" + std::string(file) + ":" + std::to_string(line) + ")";
  trace.text += '\n';
  return 0;
}

}  // namespace

StackTrace StackTrace::Capture(int skipFrames) {
  StackTrace trace;
  trace._skip = skipFrames;
  if (auto* state = Backtrace())
    backtrace_simple(
        state, 0,
        [](void* data, std::uintptr_t address) {
          static_cast<StackTrace*>(data)->_addresses.push_back(address);
          return 0;
        },
        [](void*, const char*, int) {}, &trace);
  return trace;
}

std::string StackTrace::Text() const {
  // Skipped by frame as named: an address may stand for several frames that the compiler inlined into one.
  TraceText trace{{}, _skip};
  if (auto* state = Backtrace())
    for (const std::uintptr_t address : _addresses)
      backtrace_pcinfo(
          state, address, AddFrame, [](void*, const char*, int) {}, &trace);
  return trace.text;
}

std::string StackTraceText(int skipFrames) { return StackTrace::Capture(skipFrames + 1).Text(); }

void Logger::Write(LogType type, std::string text, const SceneObject* context) {
  auto& state = State();
  LogMessage message{type, std::move(text), {}, context};
  // Skipping 2 becomes 3 inside StackTraceText: Capture, StackTraceText and Write itself drop out,
  // so the trace starts at Write's caller.
  if (type == LogType::Error || type == LogType::Exception) message.stackTrace = StackTraceText(2);
  if (state.enabled) {
    if (context)
      std::fprintf(stderr, "[%s] %s (%s)\n", Label(type), message.text.c_str(), context->Name().c_str());
    else
      std::fprintf(stderr, "[%s] %s\n", Label(type), message.text.c_str());
  }
  if (state.recording) state.recorded.push_back(message);
  // Listeners may add or remove listeners; walk a copy.
  auto listeners = state.listeners;
  // Because of the copy, a listener removed during the walk still gets this message, and one added
  // during it does not.
  for (auto& [id, listener] : listeners) listener(message);
}

void Logger::Exception(const std::exception& error, const SceneObject* context) {
  Write(LogType::Exception, error.what(), context);
}

// Call only while an exception is being handled: with none active, the bare throw terminates the
// program.
void Logger::CurrentException(const char* where) {
  try {
    throw;
  } catch (const std::exception& error) {
    Write(LogType::Exception, std::string(where) + ": " + error.what());
  } catch (...) {
    Write(LogType::Exception, std::string(where) + ": unknown exception");
  }
}

int Logger::AddListener(Listener listener) {
  auto& state = State();
  // Ids count up from 1 and are not reused, so a stale id cannot remove a later listener.
  state.listeners.emplace(state.nextListener, std::move(listener));
  return state.nextListener++;
}

void Logger::RemoveListener(int id) { State().listeners.erase(id); }
void Logger::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Logger::Enabled() { return State().enabled; }
void Logger::SetRecording(bool recording) { State().recording = recording; }
const std::vector<LogMessage>& Logger::Recorded() { return State().recorded; }
void Logger::ClearRecorded() { State().recorded.clear(); }

}  // namespace Engine
