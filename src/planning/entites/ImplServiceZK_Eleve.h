// TServiceEleve: the student service of a planning base, in three units: the records, their creation and deletion
// (ImplServiceZK_Eleve.cpp), the memberships of resources (ImplServiceZK_EleveInscriptions.cpp), the external
// identifier and the credentials (ImplServiceZK_EleveAuthentifiants.cpp). Creation gives the student a login and a
// random password through the credential service; the setters test DroitModifierEleves (creation DroitCreerEleves),
// read the student, check the reference (0 clears it) and write the field; the batches run the batch loop over them.
// Logins are kept without blanks and unique, passwords at least the web publication's length (8 when unset) and
// written through the credential service, which seals them. Deletion takes everything that names the student with
// it, in one transaction. Remote calls of the operations that test no right are held to the modification guard, the
// clean-up of memberships outside a period to the administrators' guard. It is also the storage's photo setter
// (IServicePhotoEleve). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceZK.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceEleve : public TServiceZK, public virtual IServiceEleve, public virtual IServicePhotoEleve {
  KORVO_CLASSE(TServiceEleve, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceEleve, IServicePhotoEleve)
 public:
  // AGarde: the guard of the remote calls that test no right (nil: none); AGardeAdministrateur: the guard of
  // SupprimerPromotionsAffecteesHorsDate from the network (nil: refused there).
  TServiceEleve(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                TRef<TGardeAppelsDistants> AGarde = nullptr, TRef<TGardeAppelsDistants> AGardeAdministrateur = nullptr);

  void Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADate, bool ASexe,
             uint32_t& ANumeroCree) override;
  void InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree,
                              uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> InsererTableauDansLaRessource(const TTableau& ATableauEleves, uint32_t ANumeroRessource,
                                                              TDateTime ADateEntree,
                                                              TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> InsererTableauDansTableauRessource(const TTableau& ATableauEleves,
                                                                   const TTableau& ATableauRessources,
                                                                   TDateTime ADateEntree,
                                                                   TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
  [[nodiscard]] TRef<IResultat> ModifierCiviliteTableau(const TTableau& ATableauEleves, uint32_t ANumeroCivilite,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) override;
  void ModifierNomJF(uint32_t ANumeroEleve, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) override;
  [[nodiscard]] TRef<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve,
                                                       const std::string& ANumeroNational) override;
  void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) override;
  void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) override;
  [[nodiscard]] TRef<IResultat> ModifierLieuTableau(const TTableau& ATableauEleves, uint32_t ANumeroLieu,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
  [[nodiscard]] TRef<IResultat> ModifierPaysTableau(const TTableau& ATableauEleves, uint32_t ANumeroPays,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override;
  [[nodiscard]] TRef<IResultat> ModifierSexeTableau(const TTableau& ATableauEleves, bool ASexe,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierCursus(uint32_t ANumeroEleve, const std::string& ACursus) override;
  void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
  [[nodiscard]] TRef<IResultat> ModifierRedoublantTableau(const TTableau& ATableauEleves, bool ARedoublant,
                                                          TypeOptionOperationTableau AOption) override;
  void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) override;
  [[nodiscard]] TRef<IResultat> ModifierModaliteAdmissionTableau(const TTableau& ATableauEleves,
                                                                 uint32_t ANumeroModalite,
                                                                 TypeOptionOperationTableau AOption) override;
  void ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail) override;
  void ModifierAdresse1(uint32_t ANumeroEleve, const std::string& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroEleve, const std::string& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroEleve, const std::string& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroEleve, const std::string& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroEleve, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
  [[nodiscard]] TRef<IResultat> ModifierVilleTableau(const TTableau& ATableauEleves, uint32_t ANumeroVille,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
  void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) override;
  void ModifierTelephoneFixe(uint32_t ANumeroEleve, const std::string& ATelephone) override;
  void ModifierTelephonePortable(uint32_t ANumeroEleve, const std::string& ATelephone) override;
  void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const std::string& AIndicatif) override;
  [[nodiscard]] TRef<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableau& ATableauEleves,
                                                                          const std::string& AIndicatif,
                                                                          TypeOptionOperationTableau AOption) override;
  void ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur) override;
  [[nodiscard]] TRef<IResultat> ModifierProprioTableau(const TTableau& ATableauEleves, uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override;
  [[nodiscard]] TRef<IResultat> ModifierReceptionSMSTableau(const TTableau& ATableauEleves, bool AAvecReceptionSMS,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) override;
  [[nodiscard]] TRef<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(
      const TTableau& ATableauEleves, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) override;
  void ModifierIdentifiant(uint32_t ANumeroEleve, const std::string& AIdentifiant) override;
  [[nodiscard]] TRef<IResultat> EffacerIdentifiantTableau(const TTableau& ATableauEleves,
                                                          TypeOptionOperationTableau AOption) override;
  void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant) override;
  void ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override;
  [[nodiscard]] TRef<IResultat> ModifierMotDePasseDuTableau(const TTableau& ATableauEleves,
                                                            const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP,
                                                            TypeOptionOperationTableau AOption) override;
  void AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) override;
  [[nodiscard]] TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableau& ATableau, int32_t ANbCaracteres,
                                                                        TypeOptionOperationTableau AOption) override;
  void ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate,
                                          bool AAvecSuppressionNote) override;
  [[nodiscard]] TRef<IResultat> ModifierDateEntreeDansTableauPromoEleve(const TTableau& ATableauRelRessourcesEleves,
                                                                        TDateTime ADate, bool AAvecSuppressionNote,
                                                                        TypeOptionOperationTableau AOption) override;
  void ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate,
                                          bool AAvecSuppressionNote) override;
  [[nodiscard]] TRef<IResultat> ModifierDateSortieDansTableauPromoEleve(const TTableau& ATableauRelRessourcesEleves,
                                                                        TDateTime ADate, bool AAvecSuppressionNote,
                                                                        TypeOptionOperationTableau AOption) override;
  void SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin) override;
  void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS) override;
  [[nodiscard]] TRef<IResultat> EffacerIdentifiantCASTableau(const TTableau& ATableauEleves,
                                                             TypeOptionOperationTableau AOption) override;
  void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) override;
  [[nodiscard]] TRef<IResultat> ModifierPublicationTableau(const TTableau& ATableauEleves, bool AEstPublie,
                                                           TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierPromotionsTableau(const TTableau& ATableauEleves, TDateTime ADateChangement,
                                                          const TTableau& ATabPromosAAjouterSurAnnee,
                                                          const TTableau& ATabPromosASupprimerSurAnnee,
                                                          const TTableau& ATabPromosEntree,
                                                          const TTableau& ATabPromosSortie, bool AAvecSuppressionNote,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> TransfererTableauVersLaRessource(const TTableau& ATableauEleves,
                                                                 uint32_t ANumeroRessourceOrigine,
                                                                 uint32_t ANumeroRessourceDest,
                                                                 TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroEleve) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const TTableau& ATableauEleves,
                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                     bool AAvecSuppressionNote,
                                                     TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> RetirerTableauDeLaRessource(const TTableau& ATableauEleves, uint32_t ANumeroRessource,
                                                            bool AAvecSuppressionNote,
                                                            TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> RetirerTableauDuTableauRessources(const TTableau& ATableauEleves,
                                                                  const TTableau& ATableauRessources,
                                                                  bool AAvecSuppressionNote,
                                                                  TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerTousDesRessourcesTableau(const TTableau& ATableauRessources,
                                                                  TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(
      const TTableau& ATableauEleves, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(
      const TTableau& ATableauEleves, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableauRelationsRessourceEleve(const TTableau& ATableauRelationsRessourceEleve,
                                                                        bool AAvecSuppressionNote,
                                                                        TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // TResultatBaseDroitsInsuffisants raised unless the connected user has the right.
  static void VerifierDroit(bool (*ADroit)()) {
    if (!ADroit()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  }
  // The setter sequence: the right (after reading the student with ALireAvantDroit), the student read, AChanger
  // applied to the record, the record written.
  template <class F>
  void ModifierEleve(uint32_t ANumeroEleve, F&& AChanger, bool ALireAvantDroit = false) {
    TXiEleve& xi = *BaseZK()->XiEleve;
    TypeEleve e;
    if (ALireAvantDroit) xi.LireArticleExistant(ANumeroEleve, e);
    VerifierDroit(DroitModifierEleves);
    xi.LireArticleExistant(ANumeroEleve, e);
    std::forward<F>(AChanger)(e);
    xi.ModifierArticle(ANumeroEleve, e);
  }
  // The batch loop over the students (modifications).
  template <class F>
  [[nodiscard]] TRef<IResultat> Tableau(const TTableau& ANumeros, TypeOptionOperationTableau AOption, F&& AOperation) {
    TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
    return OperationTableau(r.get(), BaseZK()->XiEleve, ANumeros, AOption, std::forward<F>(AOperation));
  }
  // The login of a new student: its name without blanks, then 2, 3... until no student credential has it.
  std::string LoginLibre(const std::string& ANom);
  // The shortest password a student may be given: the web-publication setting, 8 when unset.
  uint32_t LongueurMinimaleMotDePasse();
  // The student's credential of that genre; 0 when none.
  uint32_t AuthentifiantDe(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenre);
  // The student whose credential of that genre has the login; 0 when none.
  uint32_t DetenteurDuLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre);
  // The password given to the student's login credential (TResultatBaseModificationImpossible without one).
  void EcrireMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);

  // ---- Memberships (ImplServiceZK_EleveInscriptions.cpp) ----
  // Whether the student may be in the resource over [ADateDebut, ADateFin] (0 open) without its timetable colliding
  // with another of the student's resources bound by the links by students (ANumeroRessourceExclue left out).
  bool InscriptionCompatible(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateDebut, TDateTime ADateFin,
                             uint32_t ANumeroRessourceExclue);
  // The relation deleted in its own transaction, with the appraisals, part links and (AAvecSuppressionNote) marks
  // it leaves without purpose.
  void SupprimerRelationRessourceEleve(uint32_t ANumeroRelation, bool AAvecSuppressionNote);
  // The student's appraisals of periods in which no resource of their grading service holds the student.
  void SupprimerAppreciationsInutiles(uint32_t ANumeroEleve);
  // The student's marks of assignments whose grading service holds the student in none of its resources that day.
  void SupprimerNotesInutiles(uint32_t ANumeroEleve);
  // The resource's part links between different classes that no other student shares any more.
  void SupprimerLiensPartieSansEleveCommun(uint32_t ANumeroEleve, uint32_t ANumeroRessource);
  // The membership in force on ADate ends the day before (deleted when it began that day).
  void FermerInscriptionALaDate(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool AAvecSuppressionNote,
                                TDateTime ADate);
  // The student's memberships of the resource replaced by one over the whole year.
  void InscrireSurLAnnee(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool AAvecSuppressionNote);
  // The student's memberships of the origin moved to the destination, merged with those they meet there.
  void TransfererVersLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessourceOrigine,
                                 uint32_t ANumeroRessourceDest);
  // A date change of a membership (AEntree: its entry, else its exit), merging with an adjacent membership.
  void ModifierDatePromo(uint32_t ANumeroRelation, TDateTime ADate, bool AAvecSuppressionNote, bool AEntree);
  // 0, or a date within the base's year, bounds included.
  bool DansLAnnee(TDateTime ADate) const;

  TRef<TGardeAppelsDistants> FGarde;
  TRef<TGardeAppelsDistants> FGardeAdministrateur;
};

}  // namespace korvo
