#include "planning/schema/TableZK_Entreprises.h"

#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"

namespace korvo {

TXiActiviteEntreprise::TXiActiviteEntreprise() = default;
TXiActiviteEntreprise::~TXiActiviteEntreprise() = default;

void TXiActiviteEntreprise::ApresConstruction() {
  TXiClientServeur<TypeActiviteEntreprise>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
}

bool TXiActiviteEntreprise::EstSupprimable(uint32_t ANumero) { return !EstReference(ANumero); }

TXiFonctionDansEntreprise::TXiFonctionDansEntreprise() = default;
TXiFonctionDansEntreprise::~TXiFonctionDansEntreprise() = default;

void TXiFonctionDansEntreprise::ApresConstruction() {
  TXiClientServeur<TypeFonctionDansEntreprise>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
}

bool TXiFonctionDansEntreprise::EstSupprimable(uint32_t ANumero) { return !EstReference(ANumero); }

uint32_t TXiFonctionDansEntreprise::ChercherParNom(const std::string& ANom) {
  TypeFonctionDansEntreprise cle;
  cle.Nom = ANom;
  return IndexNom->ChercherPremier(cle);
}

TXiEntreprise_Base::TXiEntreprise_Base(TXiActiviteEntreprise* AXiActiviteEntreprise, TXiCivilite* AXiCivilite,
                                       TXiCopieUtilisateur* AXiCopieUtilisateur,
                                       TXiFonctionDansEntreprise* AXiFonctionDansEntreprise, TXiLieu* AXiLieu,
                                       TXiPays* AXiPays, TXiProvince* AXiProvince)
    : XiActiviteEntreprise(AXiActiviteEntreprise),
      XiCivilite(AXiCivilite),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiFonctionDansEntreprise(AXiFonctionDansEntreprise),
      XiLieu(AXiLieu),
      XiPays(AXiPays),
      XiProvince(AXiProvince) {}

TXiEntreprise::~TXiEntreprise() = default;

void TXiEntreprise_Base::ApresConstruction() {
  TXiClientServeur<TypeEntreprise>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, false);
  IndexActivite = CreerIndex({"NumeroActiviteEntreprise"}, false);
  IndexCiviliteResponsable = CreerIndex({"Responsable.NumeroCivilite"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
  IndexFonctionResponsable = CreerIndex({"Responsable.NumeroFonction"}, false);
  IndexVille = CreerIndex({"Adresse.Ville"}, false);
  IndexPays = CreerIndex({"Adresse.NumeroPays"}, false);
  IndexProvince = CreerIndex({"Adresse.NumeroProvince"}, false);
}

void TXiEntreprise_Base::DeclarerReferencements() {
  TXiClientServeur<TypeEntreprise>::DeclarerReferencements();
  DeclarerReference("NumeroActiviteEntreprise", XiActiviteEntreprise, true);
  DeclarerReference("Responsable.NumeroCivilite", XiCivilite, true);
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
  DeclarerReference("Responsable.NumeroFonction", XiFonctionDansEntreprise, true);
  DeclarerReference("Adresse.Ville", XiLieu, true);
  DeclarerReference("Adresse.NumeroPays", XiPays, true);
  DeclarerReference("Adresse.NumeroProvince", XiProvince, true);
}

void TXiEntreprise::InitialiserArticle(TypeEntreprise& article) {
  TXiEntreprise_Base::InitialiserArticle(article);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
}

TXiMaitreDeStage_Base::TXiMaitreDeStage_Base(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur,
                                             TXiEntreprise* AXiEntreprise,
                                             TXiFonctionDansEntreprise* AXiFonctionDansEntreprise)
    : XiCivilite(AXiCivilite),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiEntreprise(AXiEntreprise),
      XiFonctionDansEntreprise(AXiFonctionDansEntreprise) {}

TXiMaitreDeStage::~TXiMaitreDeStage() = default;

void TXiMaitreDeStage_Base::ApresConstruction() {
  TXiClientServeur<TypeMaitreDeStage>::ApresConstruction();
  IndexNomPrenomsEntreprise = CreerIndex({"Nom", "Prenoms", "NumeroEntreprise"}, true);
  IndexCivilite = CreerIndex({"NumeroCivilite"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
  IndexEntreprise = CreerIndex({"NumeroEntreprise"}, false);
  IndexFonction = CreerIndex({"NumeroFonction"}, false);
}

void TXiMaitreDeStage_Base::DeclarerReferencements() {
  TXiClientServeur<TypeMaitreDeStage>::DeclarerReferencements();
  DeclarerReference("NumeroCivilite", XiCivilite, true);
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
  DeclarerReference("NumeroEntreprise", XiEntreprise, false);
  DeclarerReference("NumeroFonction", XiFonctionDansEntreprise, true);
}

void TXiMaitreDeStage::InitialiserArticle(TypeMaitreDeStage& article) {
  TXiMaitreDeStage_Base::InitialiserArticle(article);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
}

}  // namespace korvo
