// The base of the student-service doubles: every operation raises, naming itself, until a double overrides the
// few its test uses.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/schema/I_ServiceEleve.h"

namespace korvo::tests {

class TServiceEleveEssaiBase : public virtual IServiceEleve {
 public:
  void Creer(const std::string&, const std::string&, TDateTime, bool, uint32_t&) override { Imprevu("Creer"); }
  void InsererDansLaRessource(uint32_t, uint32_t, TDateTime, uint32_t&) override { Imprevu("InsererDansLaRessource"); }
  TRef<IResultat> InsererTableauDansLaRessource(const TTableau&, uint32_t, TDateTime,
                                                TypeOptionOperationTableau) override {
    Imprevu("InsererTableauDansLaRessource");
  }
  TRef<IResultat> InsererTableauDansTableauRessource(const TTableau&, const TTableau&, TDateTime,
                                                     TypeOptionOperationTableau) override {
    Imprevu("InsererTableauDansTableauRessource");
  }
  void ModifierCivilite(uint32_t, uint32_t) override { Imprevu("ModifierCivilite"); }
  TRef<IResultat> ModifierCiviliteTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("ModifierCiviliteTableau");
  }
  void ModifierNom(uint32_t, const std::string&) override { Imprevu("ModifierNom"); }
  void ModifierNomJF(uint32_t, const std::string&) override { Imprevu("ModifierNomJF"); }
  void ModifierPrenom(uint32_t, const std::string&) override { Imprevu("ModifierPrenom"); }
  TRef<IResultat> ModifierNumeroNational(uint32_t, const std::string&) override { Imprevu("ModifierNumeroNational"); }
  void ModifierDate(uint32_t, TDateTime) override { Imprevu("ModifierDate"); }
  void ModifierLieu(uint32_t, uint32_t) override { Imprevu("ModifierLieu"); }
  TRef<IResultat> ModifierLieuTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("ModifierLieuTableau");
  }
  void ModifierPays(uint32_t, uint32_t) override { Imprevu("ModifierPays"); }
  TRef<IResultat> ModifierPaysTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("ModifierPaysTableau");
  }
  void ModifierSexe(uint32_t, bool) override { Imprevu("ModifierSexe"); }
  TRef<IResultat> ModifierSexeTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    Imprevu("ModifierSexeTableau");
  }
  void ModifierCursus(uint32_t, const std::string&) override { Imprevu("ModifierCursus"); }
  void ModifierRedoublant(uint32_t, bool) override { Imprevu("ModifierRedoublant"); }
  TRef<IResultat> ModifierRedoublantTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    Imprevu("ModifierRedoublantTableau");
  }
  void ModifierModaliteAdmission(uint32_t, uint32_t) override { Imprevu("ModifierModaliteAdmission"); }
  TRef<IResultat> ModifierModaliteAdmissionTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("ModifierModaliteAdmissionTableau");
  }
  void ModifierEmail(uint32_t, const std::string&) override { Imprevu("ModifierEmail"); }
  void ModifierAdresse1(uint32_t, const std::string&) override { Imprevu("ModifierAdresse1"); }
  void ModifierAdresse2(uint32_t, const std::string&) override { Imprevu("ModifierAdresse2"); }
  void ModifierAdresse3(uint32_t, const std::string&) override { Imprevu("ModifierAdresse3"); }
  void ModifierAdresse4(uint32_t, const std::string&) override { Imprevu("ModifierAdresse4"); }
  void ModifierCodePostal(uint32_t, const std::string&) override { Imprevu("ModifierCodePostal"); }
  void ModifierVille(uint32_t, uint32_t) override { Imprevu("ModifierVille"); }
  TRef<IResultat> ModifierVilleTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("ModifierVilleTableau");
  }
  void ModifierPaysAdresse(uint32_t, uint32_t) override { Imprevu("ModifierPaysAdresse"); }
  void ModifierProvinceAdresse(uint32_t, uint32_t) override { Imprevu("ModifierProvinceAdresse"); }
  void ModifierTelephoneFixe(uint32_t, const std::string&) override { Imprevu("ModifierTelephoneFixe"); }
  void ModifierTelephonePortable(uint32_t, const std::string&) override { Imprevu("ModifierTelephonePortable"); }
  void ModifierTelephonePortableIndicatif(uint32_t, const std::string&) override {
    Imprevu("ModifierTelephonePortableIndicatif");
  }
  TRef<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableau&, const std::string&,
                                                            TypeOptionOperationTableau) override {
    Imprevu("ModifierTelephonePortableIndicatifTableau");
  }
  void ModifierProprio(uint32_t, uint32_t) override { Imprevu("ModifierProprio"); }
  TRef<IResultat> ModifierProprioTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("ModifierProprioTableau");
  }
  TRef<IResultat> ModifierReceptionSMS(uint32_t, bool) override { Imprevu("ModifierReceptionSMS"); }
  TRef<IResultat> ModifierReceptionSMSTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    Imprevu("ModifierReceptionSMSTableau");
  }
  void ModifierDestinataireEnvoiInfo(uint32_t, bool) override { Imprevu("ModifierDestinataireEnvoiInfo"); }
  TRef<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableau&, bool,
                                                                      TypeOptionOperationTableau) override {
    Imprevu("ModifierDestinataireEnvoiInfoEleveTabeauPourTableau");
  }
  void ModifierIdentifiant(uint32_t, const std::string&) override { Imprevu("ModifierIdentifiant"); }
  TRef<IResultat> EffacerIdentifiantTableau(const TTableau&, TypeOptionOperationTableau) override {
    Imprevu("EffacerIdentifiantTableau");
  }
  void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override {
    Imprevu("ModifierIdentifiantConnexion");
  }
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { Imprevu("ModifierMotDePasse"); }
  TRef<IResultat> ModifierMotDePasseDuTableau(const TTableau&, const TypeMotDePasseChiffre&, bool,
                                              TypeOptionOperationTableau) override {
    Imprevu("ModifierMotDePasseDuTableau");
  }
  void AffecterPhoto(uint32_t, uint32_t) override { Imprevu("AffecterPhoto"); }
  TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableau&, int32_t,
                                                          TypeOptionOperationTableau) override {
    Imprevu("GenererAutomatiquementMotDePasseTableau");
  }
  void ModifierDateEntreeDansLaPromoEleve(uint32_t, TDateTime, bool) override {
    Imprevu("ModifierDateEntreeDansLaPromoEleve");
  }
  TRef<IResultat> ModifierDateEntreeDansTableauPromoEleve(const TTableau&, TDateTime, bool,
                                                          TypeOptionOperationTableau) override {
    Imprevu("ModifierDateEntreeDansTableauPromoEleve");
  }
  void ModifierDateSortieDansLaPromoEleve(uint32_t, TDateTime, bool) override {
    Imprevu("ModifierDateSortieDansLaPromoEleve");
  }
  TRef<IResultat> ModifierDateSortieDansTableauPromoEleve(const TTableau&, TDateTime, bool,
                                                          TypeOptionOperationTableau) override {
    Imprevu("ModifierDateSortieDansTableauPromoEleve");
  }
  void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override {
    Imprevu("SupprimerPromotionsAffecteesHorsDate");
  }
  void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override { Imprevu("ModifierIdentifiantCAS"); }
  TRef<IResultat> EffacerIdentifiantCASTableau(const TTableau&, TypeOptionOperationTableau) override {
    Imprevu("EffacerIdentifiantCASTableau");
  }
  void ModifierPublication(uint32_t, bool) override { Imprevu("ModifierPublication"); }
  TRef<IResultat> ModifierPublicationTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    Imprevu("ModifierPublicationTableau");
  }
  TRef<IResultat> ModifierPromotionsTableau(const TTableau&, TDateTime, const TTableau&, const TTableau&,
                                            const TTableau&, const TTableau&, bool,
                                            TypeOptionOperationTableau) override {
    Imprevu("ModifierPromotionsTableau");
  }
  TRef<IResultat> TransfererTableauVersLaRessource(const TTableau&, uint32_t, uint32_t,
                                                   TypeOptionOperationTableau) override {
    Imprevu("TransfererTableauVersLaRessource");
  }
  void Supprimer(uint32_t) override { Imprevu("Supprimer"); }
  TRef<IResultat> SupprimerTableau(const TTableau&, TypeOptionOperationTableau) override {
    Imprevu("SupprimerTableau");
  }
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau) override { Imprevu("SupprimerTous"); }
  TRef<IResultat> RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau) override {
    Imprevu("RetirerDeLaRessource");
  }
  TRef<IResultat> RetirerTableauDeLaRessource(const TTableau&, uint32_t, bool, TypeOptionOperationTableau) override {
    Imprevu("RetirerTableauDeLaRessource");
  }
  TRef<IResultat> RetirerTableauDuTableauRessources(const TTableau&, const TTableau&, bool,
                                                    TypeOptionOperationTableau) override {
    Imprevu("RetirerTableauDuTableauRessources");
  }
  TRef<IResultat> SupprimerTousDesRessourcesTableau(const TTableau&, TypeOptionOperationTableau) override {
    Imprevu("SupprimerTousDesRessourcesTableau");
  }
  TRef<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(const TTableau&, bool,
                                                              TypeOptionOperationTableau) override {
    Imprevu("SupprimerToutesLesPromosDesEtudiantsTableau");
  }
  TRef<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(const TTableau&,
                                                                     TypeOptionOperationTableau) override {
    Imprevu("SupprimerToutesLesNotesInutilesDesEtudiantsTableau");
  }
  TRef<IResultat> SupprimerTableauRelationsRessourceEleve(const TTableau&, bool, TypeOptionOperationTableau) override {
    Imprevu("SupprimerTableauRelationsRessourceEleve");
  }

 protected:
  [[noreturn]] static void Imprevu(const std::string& AMethode) {
    throw Exception("IServiceEleve." + AMethode + " : appel non prévu par ce double");
  }
};

}  // namespace korvo::tests
