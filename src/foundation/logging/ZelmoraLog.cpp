/*
 * Captures engine log messages into a bounded stack kept in per-application state. StartCapture
 * creates the capture object, then sets the state up; from there a logger listener filters each
 * message and pushes it to the front. The static accessors read and change that same state, so a
 * new filter applies from the next message on and leaves stored ones alone.
 */
#include "foundation/logging/ZelmoraLog.h"

#include "engine/core/Application.h"

namespace Zelmora::Utils {

namespace {
struct CaptureState {
  ExtendedStack<ZelmoraLog::Message> messages{ZelmoraLog::c_BufferSize};
  bool handlingEnabled = false;
  Engine::LogType filter = Engine::LogType::Error;
  bool guiEnabled = false;
  int listener = 0;
  // The listener holds a reference to this state, so it must be gone before the state is. Zero
  // means none is registered.
  ~CaptureState() {
    if (listener) Engine::Logger::RemoveListener(listener);
  }
};
CaptureState& State() { return Engine::Application::Current().Static<CaptureState>(); }

const char* LogTypeName(Engine::LogType type) {
  switch (type) {
    case Engine::LogType::Error:
      return "Error";
    case Engine::LogType::Assert:
      return "Assert";
    case Engine::LogType::Warning:
      return "Warning";
    case Engine::LogType::Log:
      return "Log";
    case Engine::LogType::Exception:
      return "Exception";
  }
  return "";
}
}  // namespace

std::string ZelmoraLog::Message::ToString() const {
  return fmt::format("[{0}] {1} : {2}", LogTypeName(Type), Condition, StackTrace);
}

std::string ZelmoraLog::Message::ToColoredString() const {
  // Asserts and plain logs both fall through to gray.
  const char* colour = Type == Engine::LogType::Error || Type == Engine::LogType::Exception ? "red"
                       : Type == Engine::LogType::Warning                                   ? "yellow"
                                                                                            : "gray";
  return fmt::format("<color={0}>{1}</color>", colour, ToString());
}

void ZelmoraLog::StartCapture() {
  auto& app = Engine::Application::Current();
  auto& object = app.PersistentScene().CreateObject(ObjectName);
  object.AddComponent<ZelmoraLog>();
  // The empty stack is put in place before listening starts, so nothing captured by this run is
  // thrown away.
  State().messages = ExtendedStack<Message>(c_BufferSize);
  SetHandlingEnabled(true);
  SetLogFilter(Engine::LogType::Error);
  SetGUIEnabled(false);
  Engine::Logger::SetEnabled(true);
}

bool ZelmoraLog::HandlingEnabled() { return State().handlingEnabled; }

void ZelmoraLog::SetHandlingEnabled(bool enabled) {
  auto& state = State();
  state.handlingEnabled = enabled;
  // The old listener is removed even when enabling, so at most one is registered and enabling
  // twice doesn't store each message twice.
  if (state.listener) Engine::Logger::RemoveListener(state.listener);
  state.listener = 0;
  if (!enabled) return;
  // The state lives as long as the application; the listener goes with it.
  state.listener = Engine::Logger::AddListener([&state](const Engine::LogMessage& message) {
    // Exceptions pass whatever the filter is. Other types are compared by their enum number, and
    // one above the filter's number is dropped.
    if (message.type != Engine::LogType::Exception && static_cast<int>(message.type) > static_cast<int>(state.filter))
      return;
    // Once the buffer holds 100 messages, the next push drops the oldest.
    state.messages.Push(Message{message.type, message.text, message.stackTrace});
  });
}

Engine::LogType ZelmoraLog::LogFilter() { return State().filter; }
void ZelmoraLog::SetLogFilter(Engine::LogType type) { State().filter = type; }
bool ZelmoraLog::GUIEnabled() { return State().guiEnabled; }
void ZelmoraLog::SetGUIEnabled(bool enabled) { State().guiEnabled = enabled; }
void ZelmoraLog::Clear() { State().messages.Clear(); }
// Returns the live stack, which changes as messages arrive; copy it, for example with ToArray, to
// keep a fixed view.
const ExtendedStack<ZelmoraLog::Message>& ZelmoraLog::CurrentMessages() { return State().messages; }

}  // namespace Zelmora::Utils
