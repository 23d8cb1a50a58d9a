// IServiceEleve: the student service of a planning base as clients and the server's own code call it, its 70
// operations in wire order (methods 3 to 72): creation, the field setters and their batches, memberships of
// resources, logins and passwords, deletion. Student, resource, relation and reference parameters are article
// numbers; the batch operations (names ending in Tableau) answer the batch result. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class IServiceEleve : public virtual IInterface {
  KORVO_INTERFACE(IServiceEleve, "{C5C4A63A-79CB-4F2A-A4AC-56FDD62504F7}")
 public:
  using TTableau = std::vector<uint32_t>;

  // ASexe: true for a woman. The student gets a login from its name and a random password.
  virtual void Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADate, bool ASexe,
                     uint32_t& ANumeroCree) = 0;
  // The student's membership of a class, group, TD or option from ADateEntree (the relation in ANumeroCree).
  virtual void InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree,
                                      uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> InsererTableauDansLaRessource(const TTableau& ATableauEleves,
                                                                      uint32_t ANumeroRessource, TDateTime ADateEntree,
                                                                      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> InsererTableauDansTableauRessource(const TTableau& ATableauEleves,
                                                                           const TTableau& ATableauRessources,
                                                                           TDateTime ADateEntree,
                                                                           TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCiviliteTableau(const TTableau& ATableauEleves,
                                                                uint32_t ANumeroCivilite,
                                                                TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) = 0;
  virtual void ModifierNomJF(uint32_t ANumeroEleve, const std::string& ANom) = 0;
  virtual void ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) = 0;
  // A number held by another student is answered TResultatBaseModificationElementImpossible, nothing written.
  [[nodiscard]] virtual TRef<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve,
                                                               const std::string& ANumeroNational) = 0;
  virtual void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) = 0;
  // The references below accept 0 (cleared).
  virtual void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLieuTableau(const TTableau& ATableauEleves, uint32_t ANumeroLieu,
                                                            TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPaysTableau(const TTableau& ATableauEleves, uint32_t ANumeroPays,
                                                            TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSexeTableau(const TTableau& ATableauEleves, bool ASexe,
                                                            TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCursus(uint32_t ANumeroEleve, const std::string& ACursus) = 0;
  virtual void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierRedoublantTableau(const TTableau& ATableauEleves, bool ARedoublant,
                                                                  TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierModaliteAdmissionTableau(const TTableau& ATableauEleves,
                                                                         uint32_t ANumeroModalite,
                                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail) = 0;
  virtual void ModifierAdresse1(uint32_t ANumeroEleve, const std::string& AAdresse1) = 0;
  virtual void ModifierAdresse2(uint32_t ANumeroEleve, const std::string& AAdresse2) = 0;
  virtual void ModifierAdresse3(uint32_t ANumeroEleve, const std::string& AAdresse3) = 0;
  virtual void ModifierAdresse4(uint32_t ANumeroEleve, const std::string& AAdresse4) = 0;
  virtual void ModifierCodePostal(uint32_t ANumeroEleve, const std::string& ACodePostal) = 0;
  // ANumeroVille: a place.
  virtual void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierVilleTableau(const TTableau& ATableauEleves, uint32_t ANumeroVille,
                                                             TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) = 0;
  virtual void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) = 0;
  virtual void ModifierTelephoneFixe(uint32_t ANumeroEleve, const std::string& ATelephone) = 0;
  virtual void ModifierTelephonePortable(uint32_t ANumeroEleve, const std::string& ATelephone) = 0;
  virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const std::string& AIndicatif) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierTelephonePortableIndicatifTableau(
      const TTableau& ATableauEleves, const std::string& AIndicatif, TypeOptionOperationTableau AOption) = 0;
  // ANumeroCopieUtilisateur: a user copy.
  virtual void ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprioTableau(const TTableau& ATableauEleves,
                                                               uint32_t ANumeroCopieUtilisateur,
                                                               TypeOptionOperationTableau AOption) = 0;
  // Reception asked for a student without mobile number: TResultatBaseSMSimpossibleSansNoTelephone answered.
  [[nodiscard]] virtual TRef<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierReceptionSMSTableau(const TTableau& ATableauEleves,
                                                                    bool AAvecReceptionSMS,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(
      const TTableau& ATableauEleves, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierIdentifiant(uint32_t ANumeroEleve, const std::string& AIdentifiant) = 0;
  [[nodiscard]] virtual TRef<IResultat> EffacerIdentifiantTableau(const TTableau& ATableauEleves,
                                                                  TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant) = 0;
  virtual void ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse,
                                  bool AMasquerMDP) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMotDePasseDuTableau(const TTableau& ATableauEleves,
                                                                    const TypeMotDePasseChiffre& AMotDePasse,
                                                                    bool AMasquerMDP,
                                                                    TypeOptionOperationTableau AOption) = 0;
  // ANumeroPhoto: an external file, 0 = none.
  virtual void AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) = 0;
  [[nodiscard]] virtual TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableau& ATableau,
                                                                                int32_t ANbCaracteres,
                                                                                TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate,
                                                  bool AAvecSuppressionNote) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDateEntreeDansTableauPromoEleve(
      const TTableau& ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate,
                                                  bool AAvecSuppressionNote) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDateSortieDansTableauPromoEleve(
      const TTableau& ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote,
      TypeOptionOperationTableau AOption) = 0;
  // The students' memberships of classes outside [ADateDebut, ADateFin] taken away.
  virtual void SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin) = 0;
  virtual void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS) = 0;
  [[nodiscard]] virtual TRef<IResultat> EffacerIdentifiantCASTableau(const TTableau& ATableauEleves,
                                                                     TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPublicationTableau(const TTableau& ATableauEleves, bool AEstPublie,
                                                                   TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPromotionsTableau(
      const TTableau& ATableauEleves, TDateTime ADateChangement, const TTableau& ATabPromosAAjouterSurAnnee,
      const TTableau& ATabPromosASupprimerSurAnnee, const TTableau& ATabPromosEntree, const TTableau& ATabPromosSortie,
      bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> TransfererTableauVersLaRessource(const TTableau& ATableauEleves,
                                                                         uint32_t ANumeroRessourceOrigine,
                                                                         uint32_t ANumeroRessourceDest,
                                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void Supprimer(uint32_t ANumeroEleve) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const TTableau& ATableauEleves,
                                                         TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) = 0;
  // Takes the student out of the resource (with its grades there when AAvecSuppressionNote).
  [[nodiscard]] virtual TRef<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                             bool AAvecSuppressionNote,
                                                             TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> RetirerTableauDeLaRessource(const TTableau& ATableauEleves,
                                                                    uint32_t ANumeroRessource,
                                                                    bool AAvecSuppressionNote,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> RetirerTableauDuTableauRessources(const TTableau& ATableauEleves,
                                                                          const TTableau& ATableauRessources,
                                                                          bool AAvecSuppressionNote,
                                                                          TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTousDesRessourcesTableau(const TTableau& ATableauRessources,
                                                                          TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(
      const TTableau& ATableauEleves, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(
      const TTableau& ATableauEleves, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableauRelationsRessourceEleve(
      const TTableau& ATableauRelationsRessourceEleve, bool AAvecSuppressionNote,
      TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceEleve() = default;
};
// 70 methods: more than one variadic list holds, so two lists are joined as sequences.
KORVO_DETAIL_INVOCABLE(
    IServiceEleve,
    BOOST_PP_VARIADIC_TO_SEQ(
        (Creer, ANom, APrenom, ADate, ASexe, out ANumeroCree),
        (InsererDansLaRessource, ANumeroEleve, ANumeroRessource, ADateEntree, out ANumeroCree),
        (InsererTableauDansLaRessource, ATableauEleves, ANumeroRessource, ADateEntree, AOption),
        (InsererTableauDansTableauRessource, ATableauEleves, ATableauRessources, ADateEntree, AOption),
        (ModifierCivilite, ANumeroEleve, ANumeroCivilite),
        (ModifierCiviliteTableau, ATableauEleves, ANumeroCivilite, AOption), (ModifierNom, ANumeroEleve, ANom),
        (ModifierNomJF, ANumeroEleve, ANom), (ModifierPrenom, ANumeroEleve, APrenom),
        (ModifierNumeroNational, ANumeroEleve, ANumeroNational), (ModifierDate, ANumeroEleve, ADate),
        (ModifierLieu, ANumeroEleve, ANumeroLieu), (ModifierLieuTableau, ATableauEleves, ANumeroLieu, AOption),
        (ModifierPays, ANumeroEleve, ANumeroPays), (ModifierPaysTableau, ATableauEleves, ANumeroPays, AOption),
        (ModifierSexe, ANumeroEleve, ASexe), (ModifierSexeTableau, ATableauEleves, ASexe, AOption),
        (ModifierCursus, ANumeroEleve, ACursus), (ModifierRedoublant, ANumeroEleve, ARedoublant),
        (ModifierRedoublantTableau, ATableauEleves, ARedoublant, AOption),
        (ModifierModaliteAdmission, ANumeroEleve, ANumeroModaliteAdmission),
        (ModifierModaliteAdmissionTableau, ATableauEleves, ANumeroModalite, AOption),
        (ModifierEmail, ANumeroEleve, AEmail), (ModifierAdresse1, ANumeroEleve, AAdresse1),
        (ModifierAdresse2, ANumeroEleve, AAdresse2), (ModifierAdresse3, ANumeroEleve, AAdresse3),
        (ModifierAdresse4, ANumeroEleve, AAdresse4), (ModifierCodePostal, ANumeroEleve, ACodePostal),
        (ModifierVille, ANumeroEleve, ANumeroVille), (ModifierVilleTableau, ATableauEleves, ANumeroVille, AOption),
        (ModifierPaysAdresse, ANumeroEleve, ANumeroPays), (ModifierProvinceAdresse, ANumeroEleve, ANumeroProvince),
        (ModifierTelephoneFixe, ANumeroEleve, ATelephone), (ModifierTelephonePortable, ANumeroEleve, ATelephone),
        (ModifierTelephonePortableIndicatif, ANumeroEleve, AIndicatif),
        (ModifierTelephonePortableIndicatifTableau, ATableauEleves, AIndicatif, AOption))
        BOOST_PP_VARIADIC_TO_SEQ(
            (ModifierProprio, ANumeroEleve, ANumeroCopieUtilisateur),
            (ModifierProprioTableau, ATableauEleves, ANumeroCopieUtilisateur, AOption),
            (ModifierReceptionSMS, ANumeroEleve, AAvecReceptionSMS),
            (ModifierReceptionSMSTableau, ATableauEleves, AAvecReceptionSMS, AOption),
            (ModifierDestinataireEnvoiInfo, ANumeroEleve, ADestinataireEnvoiInfo),
            (ModifierDestinataireEnvoiInfoEleveTabeauPourTableau, ATableauEleves, ADestinataireEnvoiInfo, AOption),
            (ModifierIdentifiant, ANumeroEleve, AIdentifiant), (EffacerIdentifiantTableau, ATableauEleves, AOption),
            (ModifierIdentifiantConnexion, ANumeroEleve, AIdentifiant),
            (ModifierMotDePasse, ANumeroEleve, AMotDePasse, AMasquerMDP),
            (ModifierMotDePasseDuTableau, ATableauEleves, AMotDePasse, AMasquerMDP, AOption),
            (AffecterPhoto, ANumeroEleve, ANumeroPhoto),
            (GenererAutomatiquementMotDePasseTableau, ATableau, ANbCaracteres, AOption),
            (ModifierDateEntreeDansLaPromoEleve, ANumeroRelationRessourceEleve, ADate, AAvecSuppressionNote),
            (ModifierDateEntreeDansTableauPromoEleve, ATableauRelRessourcesEleves, ADate, AAvecSuppressionNote,
             AOption),
            (ModifierDateSortieDansLaPromoEleve, ANumeroRelationRessourceEleve, ADate, AAvecSuppressionNote),
            (ModifierDateSortieDansTableauPromoEleve, ATableauRelRessourcesEleves, ADate, AAvecSuppressionNote,
             AOption),
            (SupprimerPromotionsAffecteesHorsDate, ADateDebut, ADateFin),
            (ModifierIdentifiantCAS, ANumeroEleve, AIdentifiantCAS),
            (EffacerIdentifiantCASTableau, ATableauEleves, AOption), (ModifierPublication, ANumeroEleve, AEstPublie),
            (ModifierPublicationTableau, ATableauEleves, AEstPublie, AOption),
            (ModifierPromotionsTableau, ATableauEleves, ADateChangement, ATabPromosAAjouterSurAnnee,
             ATabPromosASupprimerSurAnnee, ATabPromosEntree, ATabPromosSortie, AAvecSuppressionNote, AOption),
            (TransfererTableauVersLaRessource, ATableauEleves, ANumeroRessourceOrigine, ANumeroRessourceDest, AOption),
            (Supprimer, ANumeroEleve), (SupprimerTableau, ATableauEleves, AOption), (SupprimerTous, AOption),
            (RetirerDeLaRessource, ANumeroEleve, ANumeroRessource, AAvecSuppressionNote, AOption),
            (RetirerTableauDeLaRessource, ATableauEleves, ANumeroRessource, AAvecSuppressionNote, AOption),
            (RetirerTableauDuTableauRessources, ATableauEleves, ATableauRessources, AAvecSuppressionNote, AOption),
            (SupprimerTousDesRessourcesTableau, ATableauRessources, AOption),
            (SupprimerToutesLesPromosDesEtudiantsTableau, ATableauEleves, AAvecSuppressionNote, AOption),
            (SupprimerToutesLesNotesInutilesDesEtudiantsTableau, ATableauEleves, AOption),
            (SupprimerTableauRelationsRessourceEleve, ATableauRelationsRessourceEleve, AAvecSuppressionNote, AOption)));

// The student service of the proxy list: raises "Service non recensé {GUID}" when none is registered.
inline TRef<IServiceEleve> ServiceEleveDeListe(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceEleve>();
}

}  // namespace korvo
