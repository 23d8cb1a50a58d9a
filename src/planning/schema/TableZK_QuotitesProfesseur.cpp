#include "planning/schema/TableZK_QuotitesProfesseur.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"

namespace korvo {

TXiQuotitesProfesseur_Base::TXiQuotitesProfesseur_Base(TParametresConfiguration* AParametresConfiguration,
                                                       TParametresStatutProfesseur* AParametresStatutProfesseur,
                                                       TXiRessource* AXiRessource,
                                                       TXiStatutProfesseur* AXiStatutProfesseur)
    : ParametresConfiguration(AParametresConfiguration),
      ParametresStatutProfesseur(AParametresStatutProfesseur),
      XiRessource(AXiRessource),
      XiStatutProfesseur(AXiStatutProfesseur) {}

TXiQuotitesProfesseur::~TXiQuotitesProfesseur() = default;

size_t TypeFixedArrayOfValeurHebdomadaire::Indice(int32_t ASemaine) {
  if (ASemaine < 1 || ASemaine > NombreSemainesAnnee) throw ERangeError("Valeur hors limites");
  return static_cast<size_t>(ASemaine - 1);
}

void TypeFixedArrayOfValeurHebdomadaire::Remplir(int32_t AValeur, const TypeDomaine& ASemaines) {
  Vider();
  for (int32_t s = 1; s <= NombreSemainesAnnee; ++s)
    if (ASemaines.Contient(s)) FValeurs[static_cast<size_t>(s - 1)] = AValeur;
}

void TypeFixedArrayOfValeurHebdomadaire::Ajouter(const TypeFixedArrayOfValeurHebdomadaire& AAutre,
                                                 const TypeDomaine& ASemaines) {
  for (int32_t s = 1; s <= NombreSemainesAnnee; ++s)
    if (ASemaines.Contient(s)) FValeurs[static_cast<size_t>(s - 1)] += AAutre.FValeurs[static_cast<size_t>(s - 1)];
}

void TypeFixedArrayOfValeurHebdomadaire::Soustraire(const TypeFixedArrayOfValeurHebdomadaire& AAutre,
                                                    const TypeDomaine& ASemaines) {
  for (int32_t s = 1; s <= NombreSemainesAnnee; ++s)
    if (ASemaines.Contient(s)) FValeurs[static_cast<size_t>(s - 1)] -= AAutre.FValeurs[static_cast<size_t>(s - 1)];
}

int64_t TypeFixedArrayOfValeurHebdomadaire::Cumuler(const TypeDomaine& ASemaines) const {
  int64_t somme = 0;
  for (int32_t s = 1; s <= NombreSemainesAnnee; ++s)
    if (ASemaines.Contient(s)) somme += FValeurs[static_cast<size_t>(s - 1)];
  return somme;
}

TypeDomaine TypeFixedArrayOfValeurHebdomadaire::DomaineValeursPositives(const TypeDomaine& ASemaines) const {
  TypeDomaine d;
  for (int32_t s = 1; s <= NombreSemainesAnnee; ++s)
    if (ASemaines.Contient(s) && FValeurs[static_cast<size_t>(s - 1)] > 0) d.AjouterSemaine(s);
  return d;
}

int32_t TypeFixedArrayOfValeurHebdomadaire::ValeurMinimale() const {
  return *std::min_element(FValeurs.begin(), FValeurs.end());
}

int32_t TypeFixedArrayOfValeurHebdomadaire::ValeurMaximale() const {
  return std::max(0, *std::max_element(FValeurs.begin(), FValeurs.end()));
}

void TXiQuotitesProfesseur_Base::ApresConstruction() {
  TXiClientServeur<TypeQuotitesProfesseur>::ApresConstruction();
  IndexNumeroProfesseur = CreerIndex({"NumeroProfesseur"}, true);
}

void TXiQuotitesProfesseur_Base::DeclarerReferencements() {
  TXiClientServeur<TypeQuotitesProfesseur>::DeclarerReferencements();
  DeclarerReference("NumeroProfesseur", XiRessource, false);
}

uint32_t TXiQuotitesProfesseur::NumeroDeProfesseur(uint32_t AProfesseur) {
  TypeQuotitesProfesseur cle;
  cle.NumeroProfesseur = AProfesseur;
  return IndexNumeroProfesseur->ChercherPremier(cle);
}

void TXiQuotitesProfesseur::InitialiserQuotitesDeProfesseur(uint32_t AProfesseur, TypeQuotitesProfesseur& AArticle) {
  InitialiserArticle(AArticle);
  const TypeRessource* professeur = XiRessource ? XiRessource->Contenu(AProfesseur) : nullptr;
  if (ParametresConfiguration && ParametresConfiguration->GetCFAActive()) {
    TypeStatutProfesseur statut;
    if (XiStatutProfesseur) XiStatutProfesseur->LireArticle(XiStatutProfesseur->NumeroParDefaut(), statut);
    int32_t quotite = statut.Quotite;
    int32_t semaines = statut.DomaineApplication.NombreSemaines();
    if (AProfesseur != 0 && professeur) {
      const bool existe = XiStatutProfesseur && XiStatutProfesseur->LireArticle(professeur->NumeroStatut, statut);
      if (!existe) statut = TypeStatutProfesseur{};
      if (existe) {
        semaines = statut.DomaineApplication.NombreSemaines();
        quotite = professeur->QuotiteService;
      }
    }
    // A status without weeks of application spreads nothing: every week 0.
    AArticle.Quotites.Remplir(semaines > 0 ? quotite / semaines : 0, statut.DomaineApplication);
  } else {
    const int32_t quotite = professeur ? professeur->QuotiteService : 0;
    AArticle.Quotites.Remplir(quotite / NombreSemainesAnnee, DomaineAnneeComplete);
  }
  AArticle.NumeroProfesseur = AProfesseur;
}

}  // namespace korvo
