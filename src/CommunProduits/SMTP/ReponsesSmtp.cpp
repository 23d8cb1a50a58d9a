#include "CommunProduits/SMTP/ReponsesSmtp.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void TCollecteurReponsesSmtp::Ajouter(std::string_view AOctets) {
  for (char c : AOctets) {
    if (c == '\n') {
      FinirLigne();
      continue;
    }
    if (FEnCours.size() + FLigne.size() < TailleMaximum) FLigne += c;
  }
}

void TCollecteurReponsesSmtp::FinirLigne() {
  if (!FLigne.empty() && FLigne.back() == '\r') FLigne.pop_back();
  const bool suite =
      FLigne.size() >= 4 && EstChiffre(FLigne[0]) && EstChiffre(FLigne[1]) && EstChiffre(FLigne[2]) && FLigne[3] == '-';
  if (!FEnCours.empty()) FEnCours += "\r\n";
  FEnCours += FLigne;
  FLigne.clear();
  if (suite && FEnCours.size() < TailleMaximum) return;
  FDerniere = std::move(FEnCours);
  FEnCours.clear();
  ++FNombre;
  if (CodeDerniereReponse() >= 400) {
    FDerniereErreur = FDerniere;
    ++FNombreErreurs;
  }
}

int TCollecteurReponsesSmtp::CodeDerniereReponse() const {
  if (FDerniere.size() < 3 || !EstChiffre(FDerniere[0]) || !EstChiffre(FDerniere[1]) || !EstChiffre(FDerniere[2]))
    return 0;
  return (FDerniere[0] - '0') * 100 + (FDerniere[1] - '0') * 10 + (FDerniere[2] - '0');
}

void TCollecteurReponsesSmtp::Vider() {
  FLigne.clear();
  FEnCours.clear();
  FDerniere.clear();
  FNombre = 0;
  FDerniereErreur.clear();
  FNombreErreurs = 0;
}

std::string MessageEchecEnvoi(const std::vector<std::string>& ADestinataires, std::string_view AMessage) {
  std::string r;
  if (ADestinataires.size() == 1) {
    r = Format(ClientSmtp_RS_NonDelivreA, {ADestinataires.front()});
  } else {
    r = LireChaine(ClientSmtp_RS_NonDelivreAPlusieurs);
    for (const std::string& d : ADestinataires) r += "\r\n\t" + d;
  }
  r += "\r\n";
  r += AMessage;
  return r;
}

}  // namespace korvo
