#include "planning/schema/TableZK_Eleve.h"

#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"

namespace korvo {

TXiEleve_Base::TXiEleve_Base(TParametresConfiguration* AParametresConfiguration, TXiCivilite* AXiCivilite,
                             TXiCopieUtilisateur* AXiCopieUtilisateur, TXiFichierExterne* AXiFichierExterne,
                             TXiLieu* AXiLieu, TXiModaliteAdmission* AXiModaliteAdmission, TXiPays* AXiPays,
                             TXiProvince* AXiProvince)
    : ParametresConfiguration(AParametresConfiguration),
      XiCivilite(AXiCivilite),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiFichierExterne(AXiFichierExterne),
      XiLieu(AXiLieu),
      XiModaliteAdmission(AXiModaliteAdmission),
      XiPays(AXiPays),
      XiProvince(AXiProvince) {}

TXiEleve::~TXiEleve() = default;

void TXiEleve_Base::ApresConstruction() {
  TXiClientServeur<TypeEleve>::ApresConstruction();
  IndexNomPrenomNaissance = CreerIndex({"Nom", "Prenom", "InfoNaissance.Date"}, true);
  IndexIdentifiant = CreerIndex({"Identifiant"}, false);
  IndexNumeroNational = CreerIndex({"NumeroNational"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiEleve_Base::DeclarerReferencements() {
  TXiClientServeur<TypeEleve>::DeclarerReferencements();
  DeclarerReference("NumeroCivilite", XiCivilite, true);
  DeclarerReference("Adresse.Ville", XiLieu, true);
  DeclarerReference("Adresse.NumeroPays", XiPays, true);
  DeclarerReference("Adresse.NumeroProvince", XiProvince, true);
  DeclarerReference("InfoNaissance.NumeroLieu", XiLieu, true);
  DeclarerReference("InfoNaissance.Nationalite", XiPays, true);
  DeclarerReference("InfoAnnee.NumeroModaliteAdmission", XiModaliteAdmission, true);
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
  DeclarerReference("NumeroPhoto", XiFichierExterne, true);
}

void TXiEleve::InitialiserArticle(TypeEleve& article) {
  TXiEleve_Base::InitialiserArticle(article);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
  if (ParametresConfiguration)
    article.Telephone.Portable.Indicatif =
        NormaliserIndicatifTelephone(ParametresConfiguration->GetIndicatifSMSDefaut());
}

uint32_t TXiEleve::ChercherParIdentifiant(const std::string& AIdentifiant) {
  TypeEleve cle;
  cle.Identifiant = AIdentifiant;
  return IndexIdentifiant->ChercherPremier(cle);
}

uint32_t TXiEleve::ChercherParNumeroNational(const std::string& ANumeroNational) {
  TypeEleve cle;
  cle.NumeroNational = ANumeroNational;
  return IndexNumeroNational->ChercherPremier(cle);
}

std::vector<uint32_t> TXiEleve::ChercherParNom(const std::string& ANom) {
  TypeEleve cle;
  cle.Nom = ANom;
  return IndexNomPrenomNaissance->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiEleve::ChercherParNomEtPrenom(const std::string& ANom, const std::string& APrenom) {
  TypeEleve cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  return IndexNomPrenomNaissance->ChercherNumeros(cle, 2).Items();
}

uint32_t TXiEleve::TrouverParNomPrenomEtDate(const std::string& ANom, const std::string& APrenom, TDateTime ADate) {
  TypeEleve cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  cle.InfoNaissance.Date = ADate;
  return IndexNomPrenomNaissance->ChercherPremier(cle);
}

}  // namespace korvo
