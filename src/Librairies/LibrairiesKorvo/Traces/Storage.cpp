#include "Librairies/LibrairiesKorvo/Traces/Storage.h"

#include "platform/JournalSysteme.h"

namespace korvo {

void TStringStorage::clear() {
  fBuffer.str(std::string());
  fBuffer.clear();
}

void TStringStorage::ad(std::string_view ATexte) { fBuffer << ATexte; }

void TStringStorage::ad_() { fBuffer << ' '; }

void TStringStorage::adln() { fBuffer << "\r\n"; }

void TStringBuffer::adln() {
  const std::string ligne = fBuffer.str();
  clear();
  flush(ligne);
}

void TStringBuffer::FlushEnAttente() noexcept {
  try {
    const std::string ligne = fBuffer.str();
    if (ligne.empty()) return;
    clear();
    flush(ligne);
  } catch (...) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Debug, "Debug log: pending line lost");
  }
}

void TDebugStorage::flush(const std::string& ALigne) {
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Debug, ALigne);
}

void TUTF8StreamStorage::clear() { FStream->SetSize(0); }

void TUTF8StreamStorage::ad(std::string_view ATexte) {
  if (!ATexte.empty()) FStream->WriteBuffer(ATexte.data(), static_cast<int64_t>(ATexte.size()));
}

void TUTF8StreamStorage::ad_() { FStream->WriteBuffer(" ", 1); }

void TUTF8StreamStorage::adln() { FStream->WriteBuffer("\r\n", 2); }

TDualStorage::TDualStorage(std::unique_ptr<TTextStorage> AStorage1, std::unique_ptr<TTextStorage> AStorage2)
    : FStorage1(std::move(AStorage1)), FStorage2(std::move(AStorage2)) {}

void TDualStorage::clear() {
  FStorage1->clear();
  FStorage2->clear();
}

void TDualStorage::ad(std::string_view ATexte) {
  FStorage1->ad(ATexte);
  FStorage2->ad(ATexte);
}

void TDualStorage::ad_() {
  FStorage1->ad_();
  FStorage2->ad_();
}

void TDualStorage::adln() {
  FStorage1->adln();
  FStorage2->adln();
}

TDbgStorage::TDbgStorage()
    : TDualStorage(nullptr, std::make_unique<TNilStorage>()), FMemStream(std::make_unique<TMemoryStream>()) {
  FStorage1 = std::make_unique<TMemStreamStorage>(FMemStream.get());
}

TDbgStorage::~TDbgStorage() {
  // The storages go before the stream the first one writes into.
  FStorage1.reset();
  FStorage2.reset();
}

void TDbgStorage::adln() {
  if (!FLineEnd.empty()) {
    const std::string fin = std::move(FLineEnd);
    FLineEnd.clear();
    TDualStorage::ad(fin);
  }
  TDualStorage::adln();
}

void TDbgStorage::SetMiroir(std::unique_ptr<TTextStorage> AMiroir) {
  FStorage2 = AMiroir ? std::move(AMiroir) : std::make_unique<TNilStorage>();
}

}  // namespace korvo
