// TLogger: chainable writes of texts and values into an owned text storage, each line starting with the
// stack of prefixes; TNilLogger: the one shared logger that writes nowhere. Main thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Traces/Storage.h"

namespace korvo {

class TLogger {
 public:
  explicit TLogger(std::unique_ptr<TTextStorage> AStorage);
  virtual ~TLogger();
  TLogger(const TLogger&) = delete;
  TLogger& operator=(const TLogger&) = delete;

  TLogger& ad(std::string_view AValeur);
  TLogger& ad(const char* AValeur) { return ad(std::string_view(AValeur)); }
  TLogger& ad(const std::string& AValeur) { return ad(std::string_view(AValeur)); }
  TLogger& ad(double AValeur);
  TLogger& ad(uint16_t AValeur);
  TLogger& ad(int32_t AValeur);
  TLogger& ad(uint32_t AValeur);
  TLogger& ad(bool AValeur);

  TLogger& ad_();
  template <class T>
  TLogger& ad_(const T& AValeur) {
    ad(AValeur);
    return ad_();
  }
  TLogger& adln();
  template <class T>
  TLogger& adln(const T& AValeur) {
    ad(AValeur);
    return adln();
  }
  TLogger& adfln(std::string_view AFormat, std::initializer_list<TArgFormat> AArgs);

  void PushPrefixe(std::string APrefixe);
  void PopPrefixe();
  virtual void Clear();

  // The texts of a floating value and of a Boolean, as the writes give them.
  static std::string TexteReel(double AValeur);
  static const char* TexteBooleen(bool AValeur) { return AValeur ? "true" : "false"; }

 protected:
  TTextStorage& Storage() { return *FStorage; }
  const TTextStorage& StorageConst() const { return *FStorage; }

 private:
  void EcrirePrefixes();

  std::unique_ptr<TTextStorage> FStorage;
  std::vector<std::string> FPrefixes;
  bool FPrefixWritten = false;
};

// Writes go nowhere. One instance for the process (Instance); it cannot be created or freed otherwise.
class TNilLogger final : public TLogger {
 public:
  static TNilLogger& Instance();

 private:
  TNilLogger();
};

}  // namespace korvo
