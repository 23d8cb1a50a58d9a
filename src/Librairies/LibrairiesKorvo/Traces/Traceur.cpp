#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"

#include <ctime>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"

namespace korvo {

namespace {
std::string DateHeureCourte() {
  int32_t a, m, j, h, mi, s, ms;
  const TDateTime maintenant = Maintenant();
  DecoderDate(maintenant, a, m, j);
  DecoderHeure(maintenant, h, mi, s, ms);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%02d %02d:%02d:%02d", j, m, a % 100, h, mi, s);
  return tampon;
}
}  // namespace

TCustomTraceur::TCustomTraceur(const std::string& ANomFichier) {
  if (!ANomFichier.empty()) {
    try {
      if (TFile::Exists(ANomFichier)) {
        FStream = std::make_unique<TFileStream>(ANomFichier, TModeFichier::Ecriture);
        FStream->Seek(0, TOrigineFlux::Fin);
      } else {
        FStream = std::make_unique<TFileStream>(ANomFichier, TModeFichier::Creation);
      }
    } catch (...) {
      FStream.reset();
    }
  }
  if (!FStream) FStream = std::make_unique<TMemoryStream>();
}

TCustomTraceur::~TCustomTraceur() = default;

std::string TCustomTraceur::TracerChaine(const std::string& AChaine) {
  if (!Actif || AChaine.empty() || !FStream) return {};
  ++FLigneCourante;
  std::string texte;
  if (AvecNumerosDeLigne) texte += Format("[ %5d ] ", {FLigneCourante});
  if (AvecDateEtHeure) texte += DateHeureCourte() + " | ";
  if (FIndentation > 0) {
    const std::string blancs(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent), ' ');
    texte += blancs;
    for (size_t i = 0; i < AChaine.size(); ++i) {
      texte += AChaine[i];
      if (AChaine[i] == '\n' && i > 0 && AChaine[i - 1] == '\r') texte += blancs;
    }
  } else {
    texte += AChaine;
  }
  texte += "\r\n";
  if (FStream->GetPosition() == 0) FStream->Write("\xEF\xBB\xBF", 3);
  FStream->Write(texte.data(), static_cast<int64_t>(texte.size()));
  if (OnTraceChangeEvent) OnTraceChangeEvent(this, texte);
  return texte;
}

std::string TCustomTraceur::TracerChaine(std::string_view AFormat, std::initializer_list<TArgFormat> AArgs) {
  return TracerChaine(Format(AFormat, AArgs));
}

std::string TCustomTraceur::TracerDebutParagraphe(const std::string&, const std::string& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

std::string TCustomTraceur::TracerFinParagraphe(const std::string&) { return {}; }

std::string TCustomTraceur::TracerAttribut(const std::string& ANomAttribut, const std::string& AValeur) {
  return TracerChaine(ANomAttribut + " = " + AValeur);
}

void TCustomTraceur::Effacer() {
  if (!FStream) return;
  FStream->Seek(0, TOrigineFlux::Debut);
  FStream->SetSize(0);
}

}  // namespace korvo
