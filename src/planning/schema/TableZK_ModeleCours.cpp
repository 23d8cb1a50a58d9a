#include "planning/schema/TableZK_ModeleCours.h"

#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

TXiModeleCours_Base::TXiModeleCours_Base(TXiCopieUtilisateur* AXiCopieUtilisateur, TXiPonderation* AXiPonderation,
                                         TXiSite* AXiSite, TXiTypologieCours* AXiTypologieCours)
    : XiCopieUtilisateur(AXiCopieUtilisateur),
      XiPonderation(AXiPonderation),
      XiSite(AXiSite),
      XiTypologieCours(AXiTypologieCours) {}

TXiModeleCours::~TXiModeleCours() = default;

void TXiModeleCours_Base::ApresConstruction() {
  TXiClientServeur<TypeModeleCours>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
  IndexProprietaireModele = CreerIndex({"ProprietaireModele"}, false);
  IndexNumeroPonderation = CreerIndex({"NumeroPonderation"}, false);
  IndexNumeroSite = CreerIndex({"NumeroSite"}, false);
  IndexNumeroTypologie = CreerIndex({"NumeroTypologie"}, false);
}

void TXiModeleCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeModeleCours>::DeclarerReferencements();
  DeclarerReference("ProprietaireModele", XiCopieUtilisateur, true);
  DeclarerReference("NumeroPonderation", XiPonderation, false);
  DeclarerReference("NumeroSite", XiSite, true);
  DeclarerReference("NumeroTypologie", XiTypologieCours, false);
}

void TXiModeleCours::InitialiserArticle(TypeModeleCours& article) {
  TXiModeleCours_Base::InitialiserArticle(article);
  article.ProprietaireModele = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
  article.NumeroTypologie = XiTypologieCours ? XiTypologieCours->NumeroTypologieParDefaut : 0;
  article.NumeroPonderation = XiPonderation ? XiPonderation->NumeroPonderationParDefaut : 0;
  article.NumeroSite = XiSite ? XiSite->NumeroParDefaut(false) : 0;
  article.Fractionnement = NonFractionnable;
  article.StatutExportationTaviron = STV_ExporterNotation;
}

std::vector<uint32_t> TXiModeleCours::ChercherParProprietaire(uint32_t ANumero) {
  TypeModeleCours cle;
  cle.ProprietaireModele = ANumero;
  return IndexProprietaireModele->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiModeleCours::ChercherParNumeroTypologie(uint32_t ANumero) {
  TypeModeleCours cle;
  cle.NumeroTypologie = ANumero;
  return IndexNumeroTypologie->ChercherNumeros(cle).Items();
}

}  // namespace korvo
