#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelmora {

/// One node of the cheat tree: a cheat to run, a cheat that needs typed text, or a sub-menu of further nodes.
class CheatItem {
 public:
  using Children = std::vector<std::shared_ptr<CheatItem>>;

  std::string Title;
  std::function<void()> Action;
  std::function<void(CheatItem&)> ActionItemModify;
  std::function<void(const std::string&)> ActionInput;
  std::function<void(int)> ActionIntInput;                                   // the menu never runs it
  std::function<void(const std::string&, const std::string&)> ActionInput2;  // the menu never runs it
  Children Items;
  std::string ActionInputValue, ActionInputValue2;

  CheatItem(std::string title, std::function<void()> action) : Title(std::move(title)), Action(std::move(action)) {}
  CheatItem(std::string title, std::function<void(CheatItem&)> action)
      : Title(std::move(title)), ActionItemModify(std::move(action)) {}
  CheatItem(std::string title, std::function<void(const std::string&)> action)
      : Title(std::move(title)), ActionInput(std::move(action)) {}
  CheatItem(std::string title, std::function<void(int)> action)
      : Title(std::move(title)), ActionIntInput(std::move(action)) {}
  CheatItem(std::string title, std::function<void(const std::string&, const std::string&)> action)
      : Title(std::move(title)), ActionInput2(std::move(action)) {}
  CheatItem(std::string title, Children items) : Title(std::move(title)), Items(std::move(items)) {}

  bool HasChildren() const { return !Items.empty(); }
};

}  // namespace Zelmora
