// TServiceRessource: the resource service of a planning base (teachers, groups, classes, TDs, options, rooms), the
// base of the genre services. Each operation runs in the call's transaction; the rights are those of the stored
// genre (groups have none), a missing right raises TResultatBaseDroitsInsuffisants. A call that enters from the
// network (through its proxy, argument bytes) is also held to the modification right where the in-process
// operation tests none (protections, subjects), and may not change a protected resource through Modifier.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/services/ImplServiceZK_Donnee.h"

namespace korvo {

// The modification right of the genre (always for groups and unknown genres) of the current user.
bool DroitModificationGenreRessource(TypeGenreRessource AGenre);
// The partition of the resource (through its partition relation), 0 when it belongs to none.
uint32_t PartitionDeRessource(TBaseXiZK& ABase, uint32_t ARessource);
// The identity rule: the first resource of that genre with exactly that name, first name and code whose partition
// is APartition; 0 when none.
uint32_t ChercherDoublon(TBaseXiZK& ABase, TypeGenreRessource AGenre, const std::string& ANom,
                         const std::string& APrenom, const std::string& ACode, uint32_t APartition);

// The outcome of the link test of two resources.
enum TypeResultatCreationDuLien : uint8_t {
  RCL_Possible,
  RCL_GenresIncompatibles,
  RCL_ClasseDeLAutre,  // one resource is the class of the other
  RCL_CoursEnConflit,
  RCL_RessourceAbsenteOuIdentique
};

struct TypeDisponibiliteRessource;
struct TIntervallePlaces;
struct TDemandeDisponibilite;

class TServiceRessource : public TServiceDonnee, public virtual IServiceRessource {
  KORVO_CLASSE(TServiceRessource, TServiceDonnee)
  KORVO_INTERFACES(TServiceDonnee, IServiceRessource)
 public:
  TServiceRessource(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK);

  // The parameter serialisers of the interface's article numbers, on the shared description of IServiceRessource
  // (the derived services call it first).
  void DeclarerSerialisateursParametres() {
    DeclarerSerialisateursParametres(InfoServiceInvocable<IServiceRessource>().get());
  }
  // The same on the description of an interface that extends IServiceRessource.
  void DeclarerSerialisateursParametres(IInfoServiceInvocable* AInfo);
  // Whether the operation runs for a call that entered from the network (nested calls included).
  bool AppelDistant() const { return FAppelsDistants > 0; }

  // ---- The routines of creation, deletion and links that other services call ----
  // The relation of two resources in its own transaction: the resource with itself when both are equal (extracted
  // unless a TD or an option); otherwise a teacher with a class-like resource, or two TDs or options, are refused
  // (TResultatBaseContexteIncorrect), and a first resource that is no TD or option is related to the second. The
  // relation's number, 0 when none was created.
  uint32_t AjouterLienRessources(uint32_t ARessource1, uint32_t ARessource2);
  // The teacher-diploma relation of the pair deleted when there is one (DroitModifierProfesseurs).
  void SupprimerDiplomePreferentiel(uint32_t AProfesseur, uint32_t ADiplome);
  TypeResultatCreationDuLien TesterCreationLienPartie(uint32_t ARessourceA, uint32_t ARessourceB);
  // No placed course of A meets a placed course of B (not a parent one) on a common week and place; with
  // AAvecRessourcesMeres and different parents, also A's parent against B and B's parent against A. Also the
  // compatibility test of a component with a group.
  bool RessourcesSansConflitDeCours(uint32_t ARessourceA, uint32_t ARessourceB, bool AAvecRessourcesMeres);
  // B exists and none of its placed courses falls into an unavailable place of A (of its class for a TD or an
  // option). Also the courses test of a component with a group.
  bool CoursSansIndisponibiliteDeRessource(uint32_t ARessourceA, uint32_t ARessourceB);
  // The traitement called on each availability record of the genre of the resource under the table's cursor whose
  // weeks meet ADomaine (every record with AToutesSemaines), the record under the availability cursor; stops at the
  // first true and answers it. Both cursors are put back, also when the traitement raises.
  bool PourChaqueDisponibiliteDeRessourceCourante(
      const std::function<bool(const TypeDisponibiliteRessource&)>& ATraitement, TypeGenreDisponibilite AGenre,
      const TypeDomaine& ADomaine, bool AToutesSemaines);

  void CreerRessource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom,
                      const std::string& APrenom, TColor ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                      uint32_t AEffectif, int32_t AApportAnnuel, bool APourDuplication, uint32_t& ANumeroCree) override;
  void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> CreationAutomatiqueTDOptions(
      TColor ACouleur, bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires,
      const std::string& AModeLeCode, const std::string& AModeLeNom, uint32_t ANombreACreer,
      const TTableau& ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart,
      TypeOptionOperationTableau AOption, TTableau& ATableauResultat) override;
  void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AjouterLiensAvecTableau(const TTableau& ATableauRessources, uint32_t ANumeroRessource,
                                                        int32_t& ANbLiensCrees,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierLibelleLong(uint32_t ANumeroRessource, const std::string& ALibelle) override;
  void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource,
                      uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) override;
  [[nodiscard]] TRef<IResultat> AjouterMatiereAuTableau(const TTableau& ATableauRessources, uint32_t ANumeroMatiere,
                                                        TypeGenreRessource AGenreRessource,
                                                        uint32_t ANumeroMatierePerso,
                                                        TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> AjouterProtectionsAuTableau(const TTableau& ATableauRessources,
                                                            const TTableau& ATableauGroupes,
                                                            const TTableau& ATableauUsers,
                                                            TypeOptionOperationTableau AOption) override;
  // A change of Genre is refused; the right is the stored genre's; a protected resource is refused remotely.
  void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) override;
  void ModifierNom(uint32_t ANumeroRessource, const std::string& ANom) override;
  [[nodiscard]] TRef<IResultat> ModifierNomTableau(const TTableau& ATableauRessources, const std::string& ANom,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) override;
  [[nodiscard]] TRef<IResultat> ModifierCodeTableau(const TTableau& ATableauRessources, const std::string& ACode,
                                                    TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierCouleurTableau(const TTableau& ATableauRessources, TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) override;
  [[nodiscard]] TRef<IResultat> ModifierMHJDuTableau(const TTableau& ATableauRessources, int32_t AMaxHeuresJour,
                                                     TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMHHDuTableau(const TTableau& ATableauRessources, int32_t AMaxHeuresHebdo,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) override;
  [[nodiscard]] TRef<IResultat> ModifierEffectifDuTableau(const TTableau& ATableauRessources, int32_t AEffectif,
                                                          TypeOptionOperationTableau AOption) override;
  void ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) override;
  void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override;
  [[nodiscard]] TRef<IResultat> ModifierPublicationTableau(const TTableau& ATableauRessources, bool AEstPublie,
                                                           TypeOptionOperationTableau AOption) override;
  void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                           uint32_t ANumeroCopieUtilisateur) override;
  [[nodiscard]] TRef<IResultat> ModifierAccesLimiteTableau(const TTableau& ATableauRessources,
                                                           TypeProtectionAcces AProtection,
                                                           uint32_t ANumeroCopieUtilisateur,
                                                           TypeOptionOperationTableau AOption) override;
  void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override;
  [[nodiscard]] TRef<IResultat> ModifierCalendrierDuTableau(const TTableau& ATableauRessources,
                                                            uint32_t ANumeroCalendrier,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) override;
  [[nodiscard]] TRef<IResultat> ModifierProprioTableau(const TTableau& ATableauRessources,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) override;
  void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override;
  void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                            bool AUniquement) override;
  [[nodiscard]] TRef<IResultat> ModifierMatierePersoDuTableau(const TTableau& ATableauRessources,
                                                              uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                                              bool AUniquement,
                                                              TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                        const TypeDomaine& ADomaine, int32_t APremierJour,
                                                        int32_t ADernierJour, int32_t APlaceJourDebut,
                                                        int32_t APlaceJourFin,
                                                        TypeResultatModificationDisponibilite& AResultat) override;
  [[nodiscard]] TRef<IResultat> AjouterUneDisponibiliteAuTableau(const TTableau& ATableauRessources,
                                                                 TypeGenreDisponibilite AGenreDispo,
                                                                 const TypeDomaine& ADomaine, int32_t APremierJour,
                                                                 int32_t ADernierJour, int32_t APlaceJourDebut,
                                                                 int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
                                                                 int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
                                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> RecupererDisponibilitesDeClasseMere(const TTableau& ATableauRessource,
                                                                    TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(
      uint32_t ANumeroRessourceScr, uint32_t ANumeroRessourceDest) override;
  [[nodiscard]] TRef<IResultat> AjouterPartitionsAuTableau(const TTableau& ATableauRessources,
                                                           const TTableau& ATableauPartition,
                                                           TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRessource) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const TTableau& ATableauRessources,
                                                 TypeOptionOperationTableau AOption) override;
  void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override;
  void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override;
  [[nodiscard]] TRef<IResultat> SupprimerLiensAvecTableau(const TTableau& ATableauRessources, uint32_t ANumeroRessource,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource,
                                                      TypeOptionOperationTableau AOption) override;
  void EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override;
  [[nodiscard]] TRef<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource,
                                                         TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverMatieresAuTableau(const TTableau& ATableauRessources,
                                                         const TTableau& ATableauMatieres,
                                                         TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverProtections(uint32_t ANumeroRessource, const TTableau& ATableauGroupes,
                                                   const TTableau& ATableauUsers,
                                                   TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverProtectionsAuTableau(const TTableau& ATableauRessources,
                                                            const TTableau& ATableauGroupes,
                                                            const TTableau& ATableauUsers,
                                                            TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                        const TypeDomaine& ADomaine, int32_t APremierJour,
                                                        int32_t ADernierJour, int32_t APlaceJourDebut,
                                                        int32_t APlaceJourFin,
                                                        TypeResultatModificationDisponibilite& AResultat) override;
  [[nodiscard]] TRef<IResultat> EnleverUneDisponibiliteDuTableau(const TTableau& ATableauRessources,
                                                                 TypeGenreDisponibilite AGenreDispo,
                                                                 const TypeDomaine& ADomaine, int32_t APremierJour,
                                                                 int32_t ADernierJour, int32_t APlaceJourDebut,
                                                                 int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
                                                                 int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
                                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource,
                                                            TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EffacerIdentifiantTableau(const TTableau& ATableauRessources,
                                                          TypeOptionOperationTableau AOption) override;
  void SupprimerProtection(uint32_t ANumeroProtectionRessource) override;
  void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) override;
  void ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse,
                          bool AMasquerMDP) override;
  [[nodiscard]] TRef<IResultat> ModifierMotDePasseDuTableau(const TTableau& ATableauRessources,
                                                            const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierPeriodeVeskDeporte(uint32_t ANumeroRessource, TypePeriodeVeskDeporte APeriodeVeskDeporte) override;
  [[nodiscard]] TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableau& ATableau, int32_t ANbCaracteres,
                                                                        TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMemoTableau(const TTableau& ATableau, const std::string& AMemo,
                                                    TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierTelephoneTableau(const TTableau& ATableau, const std::string& ATelephone,
                                                         TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
  // The batch pattern in one transaction under OOT_AnnulerSiErreur (committed unless the result is a failure).
  template <class F>
  [[nodiscard]] TRef<IResultat> TableauEnUneTransaction(const TTableau& ANumeros, TypeOptionOperationTableau AOption,
                                                        F&& AOperation);
  // The batch pattern over the resource table (the genre services' too).
  template <class F>
  [[nodiscard]] TRef<IResultat> Tableau(const TTableau& ANumeros, TypeOptionOperationTableau AOption, F&& AOperation);

 private:
  // The single-resource sequence: existence and default-article check, the stored record, the modification right
  // of its genre.
  TypeRessource LireRessourceModifiable(uint32_t ANumeroRessource);
  void Ecrire(uint32_t ANumeroRessource, const TypeRessource& ARessource);
  // ModifierNom and ModifierCode: AChamp names the field of the record that changes.
  void ModifierIdentite(uint32_t ANumeroRessource, const std::string& AValeur, std::string TypeRessource::*AChamp);
  std::vector<TIntervallePlaces> IntervallesDemandes(TypeGenreDisponibilite AGenreDispo, int32_t APremierJour,
                                                     int32_t ADernierJour, int32_t APlaceJourDebut,
                                                     int32_t APlaceJourFin);
  bool DebutDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                          int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin,
                          TDemandeDisponibilite& ADemande, TypeResultatModificationDisponibilite& AResultat);
  [[nodiscard]] TRef<IResultat> DisponibilitesTableau(bool AAjout, const TTableau& ATableauRessources,
                                                      TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                      int32_t APremierJour, int32_t ADernierJour,
                                                      int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                                      int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement,
                                                      int32_t& ANbProteges, TypeOptionOperationTableau AOption);
  uint32_t AuthentifiantDe(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  // "LongueurMotDePasse" of the teachers' publication, else 8.
  int32_t LongueurMinimaleMotDePasse();
  void EcrireMotDePasse(uint32_t AAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);
  // Remote calls only: the modification right of the stored genre.
  void VerifierDroitDistant(uint32_t ANumeroRessource);

  // ---- Creation, deletion, links and subjects ----
  // The creation right of the genre (always for groups).
  static bool DroitCreationGenreRessource(TypeGenreRessource AGenre);
  // The default unavailable and wished places of a new teacher or class; a failure is journaled, not raised.
  void AppliquerPlacesParDefaut(uint32_t ARessource, TypeGenreRessource AGenre);
  // The login of a new credential: the name without blanks, then 2, 3... until the connection genre has none.
  std::string LoginLibre(const std::string& ANom, TypeGenreConnexion AGenreConnexion);
  // The name and code built for the N-th part of a series (CreationAutomatiqueTDOptions).
  static std::string NomDeSerie(const std::string& AModele, uint32_t AN);
  static std::string CodeDeSerie(const std::string& AModele, uint32_t AN);
  // The link rights of AjouterLien (ACreation: the creation right of TDs suffices too) and SupprimerLien.
  void VerifierDroitsLien(uint32_t ARessource1, uint32_t ARessource2, bool ACreation);
  // Whether the placed courses of A leave B free (one direction, no parents).
  bool SansConflitDeCours(uint32_t ARessourceA, uint32_t ARessourceB);
  void SupprimerRelationsProfesseurDiplome(uint32_t ARessource, TypeGenreRessource AGenre);
  // The work as an in-process call: the guard of remote calls does not apply to the operations it calls.
  template <class F>
  void CommeAppelInterne(F&& ATravail);

  template <class I>
  friend class TProxyServiceRessource;
  int32_t FAppelsDistants = 0;
};

}  // namespace korvo
