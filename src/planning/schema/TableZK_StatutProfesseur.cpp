#include "planning/schema/TableZK_StatutProfesseur.h"

#include <cmath>

namespace korvo {

TXiStatutProfesseur::TXiStatutProfesseur() = default;

TXiStatutProfesseur::~TXiStatutProfesseur() = default;

void TXiStatutProfesseur_Base::ApresConstruction() {
  TXiClientServeur<TypeStatutProfesseur>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
  IndexDefaut = CreerIndex({"Defaut"}, false);
}

void TXiStatutProfesseur::InitialiserArticle(TypeStatutProfesseur& article) {
  TXiStatutProfesseur_Base::InitialiserArticle(article);
  article.QuotiteHebdomadaire = 2100;
  article.MaxT1ParSemaine = 0;
  article.MaxT1ParCycle = 0;
  article.DomaineApplication = TypeDomaine::Intervalle(1, 41);
}

uint32_t TXiStatutProfesseur::NumeroParDefaut() {
  TypeStatutProfesseur cle;
  cle.Defaut = true;
  return IndexDefaut->ChercherPremier(cle);
}

uint32_t TXiStatutProfesseur::ChercherParNom(const std::string& ANom) {
  TypeStatutProfesseur cle;
  cle.Nom = ANom;
  return IndexNom->ChercherPremier(cle);
}

void TXiStatutProfesseur::Vider() {
  TXiStatutProfesseur_Base::Vider();
  FProteges.Clear();
}

double TXiStatutProfesseur::CoefficientT2(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  TypeStatutProfesseur s;
  LireArticleExistant(ANumero, s);
  if (s.T1 <= 0) return 0;
  return static_cast<double>(static_cast<int64_t>(s.Quotite) - s.T1 - s.T3 - s.T2Forfait) / s.T1;
}

int32_t TXiStatutProfesseur::CalculerT2(uint32_t ANumero, int32_t AT1) const {
  // nearbyint rounds halves to even under the default rounding mode.
  return static_cast<int32_t>(std::nearbyint(CoefficientT2(ANumero) * AT1));
}

int32_t TXiStatutProfesseur::T2Variable(uint32_t ANumero) const {
  const TypeStatutProfesseur* s = Contenu(ANumero);
  return s ? s->Quotite - s->T1 - s->T3 - s->T2Forfait : 0;
}

uint32_t TXiStatutProfesseur::StatutLePlusProche(double AValeur) const {
  double distance = AValeur;
  uint32_t resultat = 0;
  for (uint32_t n : Numeros().Items()) {
    const double e = std::fabs(CoefficientT2(n) * 10000 - AValeur);
    if (e < distance) {
      resultat = n;
      distance = e;
      if (distance == 0) return n;
    }
  }
  return resultat;
}

}  // namespace korvo
