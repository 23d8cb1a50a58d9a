#include "Librairies/LibrairiesKorvo/Traces/DbgLogger.h"

#include "platform/JournalSysteme.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

TBaseDbgLogger::TBaseDbgLogger() : TLogger(std::make_unique<TDbgStorage>()) {}

void TBaseDbgLogger::Dump(const std::string& ANomFichier) noexcept {
  bool ecrit = false;
  try {
    const std::string contenu = Contenu();
    ecrit = plateforme::RemplacerFichierAtomique(ANomFichier, contenu, nullptr, 0644, 0755);
  } catch (...) {
    ecrit = false;
  }
  if (!ecrit) plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, DbgLogger_EchecDump);
}

void TBaseDbgLogger::Silent() { FDbgStorage().SetMiroir(std::make_unique<TNilStorage>()); }

void TBaseDbgLogger::ToDebugString() { FDbgStorage().SetMiroir(std::make_unique<TDebugStorage>()); }

void TBaseDbgLogger::ChangerMiroir(std::unique_ptr<TTextStorage> AMiroir) {
  FDbgStorage().SetMiroir(std::move(AMiroir));
}

void TBaseDbgLogger::Clear() {
  TLogger::Clear();
  FDbgStorage().SetLineEnd({});
}

std::string TBaseDbgLogger::Contenu() const {
  const std::vector<uint8_t> octets = FDbgStorage().MemStream().Bytes();
  return std::string(octets.begin(), octets.end());
}

TRef<IIndentInterface> TDbgIndenter::push(std::string_view ANom) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      ad(FIndentStr).ad("--> ").ad(ANom).adln();
      break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr).ad("<node name=\"").ad(ANom).ad("\">").adln();
      break;
    case TypeIndentStyle::indYAML:
      ad(FIndentStr).ad(ANom).adln();
      break;
  }
  FIndentStr += "  ";
  FBlockNames.emplace_back(ANom);
  return CreerRef<TIndentObject>(*this);
}

void TDbgIndenter::pop() {
  if (FBlockNames.empty()) return;
  FIndentStr.resize(FIndentStr.size() >= 2 ? FIndentStr.size() - 2 : 0);
  const std::string nom = std::move(FBlockNames.back());
  FBlockNames.pop_back();
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      ad(FIndentStr).ad("<-- ").ad(nom).adln();
      break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr).ad("</node> <!-- ").ad(nom).ad(" -->").adln();
      break;
    case TypeIndentStyle::indYAML:
      break;
  }
}

TLogger& TDbgIndenter::log(std::string_view ATexte) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      return ad(FIndentStr).ad("*** ").ad(ATexte);
    case TypeIndentStyle::indXML:
      ad(FIndentStr).ad("<log val=\"").ad(ATexte);
      FDbgStorage().SetLineEnd("\"/>");
      return *this;
    case TypeIndentStyle::indYAML:
      break;
  }
  return ad(FIndentStr).ad("log : ").ad(ATexte);
}

TIndentObject::~TIndentObject() {
  try {
    FLogger.pop();
  } catch (...) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Debug, "Debug log: block not closed");
  }
}

TRef<IIndentInterface> TDbgTagLogger::push(const void* AObjet, std::string_view ANom) {
  if (!isTagged(AObjet)) return nullptr;
  return push(ANom);
}

TLogger& TDbgTagLogger::log(const void* AObjet, std::string_view ATexte) {
  if (!isTagged(AObjet)) return TNilLogger::Instance();
  return log(ATexte);
}

TLogger& TDbgTagLogger::logln(const void* AObjet, std::string_view ATexte) {
  if (!isTagged(AObjet)) return TNilLogger::Instance();
  return logln(ATexte);
}

TLogger& TDbgTagLogger::log_(const void* AObjet, std::string_view ATexte) {
  if (!isTagged(AObjet)) return TNilLogger::Instance();
  return log_(ATexte);
}

TDebugLogger::TDebugLogger() {
  IndentYAML();
  Silent();
}

namespace {
std::unique_ptr<TDebugLogger>& InstanceDebugLogger() {
  static std::unique_ptr<TDebugLogger> instance;
  return instance;
}
}  // namespace

void InstallerDebugLogger() {
  if (!InstanceDebugLogger()) InstanceDebugLogger() = std::make_unique<TDebugLogger>();
}

TDebugLogger* DebugLogger() { return InstanceDebugLogger().get(); }

}  // namespace korvo
