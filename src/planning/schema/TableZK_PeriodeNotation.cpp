#include "planning/schema/TableZK_PeriodeNotation.h"

#include <utility>

#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base(TXiCalendrierNotation* AXiCalendrierNotation,
                                                 TXiCopieUtilisateur* AXiCopieUtilisateur)
    : XiCalendrierNotation(AXiCalendrierNotation), XiCopieUtilisateur(AXiCopieUtilisateur) {}

void TXiPeriodeNotation_Base::ApresConstruction() {
  TXiClientServeur<TypePeriodeNotation>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
  IndexCalendrierDebutLibelle = CreerIndex({"NumeroCalendrierNotation", "DateDebut", "Libelle"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiPeriodeNotation_Base::DeclarerReferencements() {
  TXiClientServeur<TypePeriodeNotation>::DeclarerReferencements();
  DeclarerReference("NumeroCalendrierNotation", XiCalendrierNotation, true);
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
}

void TXiPeriodeNotation::InitialiserArticle(TypePeriodeNotation& article) {
  TXiPeriodeNotation_Base::InitialiserArticle(article);
  if (XiCopieUtilisateur) article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
  article.Couleur = static_cast<TColor>(8421504);
}

std::vector<uint32_t> TXiPeriodeNotation::ChercherParNumeroCalendrierNotation(uint32_t ACalendrier) {
  TypePeriodeNotation cle;
  cle.NumeroCalendrierNotation = ACalendrier;
  return IndexCalendrierDebutLibelle->ChercherNumeros(cle, 1).Items();
}

uint32_t TXiPeriodeNotation::GetCalendrierNotation(uint32_t ANumero) const {
  const TypePeriodeNotation* p = Contenu(ANumero);
  return p ? p->NumeroCalendrierNotation : 0;
}

TDateTime TXiPeriodeNotation::GetDateDebut(uint32_t ANumero) const {
  const TypePeriodeNotation* p = Contenu(ANumero);
  return p ? p->DateDebut : TDateTime();
}

TDateTime TXiPeriodeNotation::GetDateFin(uint32_t ANumero) const {
  const TypePeriodeNotation* p = Contenu(ANumero);
  return p ? p->DateFin : TDateTime();
}

std::string TXiPeriodeNotation::AbreviationParDefaut(const std::string& ALibelle) {
  static constexpr std::pair<const TChaineRessource*, const TChaineRessource*> standards[] = {
      {&Chaines_ZK_RS_Semestre1, &Chaines_ZK_RS_AbrevSemestre1},
      {&Chaines_ZK_RS_Semestre2, &Chaines_ZK_RS_AbrevSemestre2},
      {&Chaines_ZK_RS_Semestre3, &Chaines_ZK_RS_AbrevSemestre3},
      {&Chaines_ZK_RS_Semestre4, &Chaines_ZK_RS_AbrevSemestre4},
      {&Chaines_ZK_RS_Semestre5, &Chaines_ZK_RS_AbrevSemestre5},
      {&Chaines_ZK_RS_Semestre6, &Chaines_ZK_RS_AbrevSemestre6},
      {&Chaines_ZK_RS_Semestre7, &Chaines_ZK_RS_AbrevSemestre7},
      {&Chaines_ZK_RS_Semestre8, &Chaines_ZK_RS_AbrevSemestre8},
      {&Chaines_ZK_RS_Trimestre1, &Chaines_ZK_RS_AbrevTrimestre1},
      {&Chaines_ZK_RS_Trimestre2, &Chaines_ZK_RS_AbrevTrimestre2},
      {&Chaines_ZK_RS_Trimestre3, &Chaines_ZK_RS_AbrevTrimestre3}};
  for (const auto& [libelle, abreviation] : standards)
    if (LireChaine(*libelle) == ALibelle) return LireChaine(*abreviation);
  return {};
}

}  // namespace korvo
