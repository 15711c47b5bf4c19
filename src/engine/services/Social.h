#pragma once
// The platform's social service (the player's account with achievements and boards). The game only starts it.
namespace Engine {

class Social {
 public:
  virtual ~Social() = default;
  /// Signs the player in without asking and reports to nobody.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
};

/// A machine without an account: starting succeeds and there is nothing further to do.
class LocalSocial final : public Social {
 public:
  void Initialize() override { _initialized = true; }
  bool IsInitialized() const override { return _initialized; }

 private:
  bool _initialized = false;
};

}  // namespace Engine
