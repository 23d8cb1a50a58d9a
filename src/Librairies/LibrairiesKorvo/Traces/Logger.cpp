#include "Librairies/LibrairiesKorvo/Traces/Logger.h"

#include <cstdio>

namespace korvo {

TLogger::TLogger(std::unique_ptr<TTextStorage> AStorage)
    : FStorage(AStorage ? std::move(AStorage) : std::make_unique<TNilStorage>()) {}

TLogger::~TLogger() = default;

void TLogger::EcrirePrefixes() {
  if (FPrefixWritten) return;
  FPrefixWritten = true;
  for (const std::string& p : FPrefixes) FStorage->ad(p);
}

std::string TLogger::TexteReel(double AValeur) {
  char texte[40];
  std::snprintf(texte, sizeof texte, "%.15g", AValeur);
  return texte;
}

TLogger& TLogger::ad(std::string_view AValeur) {
  EcrirePrefixes();
  FStorage->ad(AValeur);
  return *this;
}

TLogger& TLogger::ad(double AValeur) { return ad(std::string_view(TexteReel(AValeur))); }
TLogger& TLogger::ad(uint16_t AValeur) { return ad(std::string_view(std::to_string(AValeur))); }
TLogger& TLogger::ad(int32_t AValeur) { return ad(std::string_view(std::to_string(AValeur))); }
TLogger& TLogger::ad(uint32_t AValeur) { return ad(std::string_view(std::to_string(AValeur))); }
TLogger& TLogger::ad(bool AValeur) { return ad(std::string_view(TexteBooleen(AValeur))); }

TLogger& TLogger::ad_() {
  EcrirePrefixes();
  FStorage->ad_();
  return *this;
}

TLogger& TLogger::adln() {
  EcrirePrefixes();
  FStorage->adln();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::adfln(std::string_view AFormat, std::initializer_list<TArgFormat> AArgs) {
  return adln(Format(AFormat, AArgs));
}

void TLogger::PushPrefixe(std::string APrefixe) {
  // A line whose prefixes are already written gets the new one too, so that it carries the whole stack.
  if (FPrefixWritten) FStorage->ad(APrefixe);
  FPrefixes.push_back(std::move(APrefixe));
  EcrirePrefixes();
}

void TLogger::PopPrefixe() {
  if (!FPrefixes.empty()) FPrefixes.pop_back();
  EcrirePrefixes();
}

void TLogger::Clear() {
  FStorage->clear();
  FPrefixWritten = false;
}

TNilLogger::TNilLogger() : TLogger(std::make_unique<TNilStorage>()) {}

TNilLogger& TNilLogger::Instance() {
  static TNilLogger instance;
  return instance;
}

}  // namespace korvo
