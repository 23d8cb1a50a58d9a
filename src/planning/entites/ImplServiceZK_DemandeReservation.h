// TServiceDemandeReservation: the room-booking requests of a planning base (IServiceDemandeReservation): creation
// with or without a course, recipients, answers, rooms copied into the request's course, deletion. Everything that
// touches courses goes through the course service in-process. Rights: the booking right for a user's request, the
// booking queries for who may handle or answer a request, an administrator of the served data server for a deletion;
// a forced answer or deletion entering from the network counts only for such an administrator. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/services/ImplServiceZK_Cours.h"

namespace korvo {

class TRequetesDemandeReservation;

// The marker of a transfer text that receives the previous one.
inline constexpr char kMarqueurMotifTransfert[] = "<<CHAINEAREMPLACER>>";
// ANouveau with each occurrence of the marker replaced by APrecedent (the inserted text is not searched again).
std::string RemplacerMarqueurMotifTransfert(const std::string& ANouveau, const std::string& APrecedent);

class TServiceDemandeReservation : public TServiceEntite, public virtual IServiceDemandeReservation {
  KORVO_CLASSE(TServiceDemandeReservation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceDemandeReservation)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSansCourExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                             const TypeDomaine& ADomaineCours, int32_t ADureeDemande, uint32_t ANumeroMatiere,
                             uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier, TColor ACouleurMatiere,
                             uint32_t ANumeroTypologie, int32_t AEffectif, int32_t APlace,
                             TypeEtatLorsDemande AEtatLorsDemande, const std::vector<uint32_t>& ATableauRessource,
                             const TDomaineDynArray& ATableauDomaine, const std::vector<uint32_t>& ATableauSousFamille,
                             const std::string& ACommentaireDemandeur, uint32_t& ANumeroCoursCree,
                             std::vector<uint32_t>& ATableauDemandeCrees) override;
  void CreerAvecCoursExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                              uint32_t ANumeroCours, uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier,
                              uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande,
                              const std::vector<uint32_t>& ATableauSalle, const TDomaineDynArray& ATableauDomaine,
                              const std::vector<uint32_t>& ATableauSousFamille,
                              const std::string& ACommentaireDemandeur,
                              std::vector<uint32_t>& ATableauDemandeCrees) override;
  [[nodiscard]] TRef<IResultat> CreerRelationReservationHistoriqueCoursRessource(
      uint32_t ANumeroDemandeReservationHistoriqueCours, uint32_t ANumeroRessource,
      const TypeDomaine& ADomaineRessource, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AjouterDestinatairesTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                            const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                                            const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                                            TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerDestinatairesTableau(
      const std::vector<uint32_t>& ATableauDemandeReservation, const std::vector<uint32_t>& ATableauCopieUtilisateur,
      const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierEtatDemandeTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                           TypeEtatDemandeReservation AEtatDemande,
                                                           uint32_t ANumeroDemandeurProfesseur,
                                                           bool AAvecSupprDuCoursPourAnnulation,
                                                           int32_t& ANombreCoursProbleme, bool AOnForce,
                                                           TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> CopierSallesDansCoursAssociePourTableau(
      const std::vector<uint32_t>& ATableauDemandeReservation, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDemandeReservation, bool AOnForce,
                                                 TypeOptionOperationTableau AOption) override;
  void SupprimerDemandeReservationDestinataire(uint32_t ANumeroRelationDemandeReservationDestinataire) override;
  [[nodiscard]] TRef<IResultat> ModifierMotifTransfertTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                              const std::string& AMotifTransfert,
                                                              TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> AjouterSalleDansCoursAssocie(uint32_t ANumeroDemandeReservation, uint32_t ANumeroSalle,
                                                             const TypeDomaine& ADomaine,
                                                             bool AAffectationPartielle) override;

  // ---- Shared steps (in the caller's transaction) ----
  // One request with its initial room (0: none), sub-families and initial recipients; answers its number.
  uint32_t CreerDemande(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                        const std::string& ACommentaire, const std::vector<uint32_t>& ASousFamilles, uint32_t ASalle,
                        const TypeDomaine& ADomaine, TypeEtatLorsDemande AEtatLorsDemande, uint32_t AEffectif,
                        uint32_t APeriode, uint32_t ASite);
  // The recipients a new request for the room (0: none) starts with.
  void DestinatairesInitiaux(uint32_t ASalle, std::vector<uint32_t>& AUtilisateurs, std::vector<uint32_t>& AGroupes);
  // The course of a request made without one; answers it.
  uint32_t CreerCoursDemande(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                             const TypeDomaine& ADomaineCours, int32_t ADuree, uint32_t ANumeroMatiere,
                             TColor ACouleurMatiere, uint32_t ANumeroTypologie, uint32_t ANumeroSite, int32_t APlace,
                             const std::vector<uint32_t>& ARessources, const TDomaineDynArray& ADomaines);
  // The request names the course, whose protections follow its recipients.
  void AffecterCours(uint32_t ADemande, uint32_t ACours);
  void AjouterDestinataire(uint32_t ADemande, const TypeAdministre& ADestinataire);
  void RetirerDestinataire(uint32_t ADemande, const TypeAdministre& ADestinataire);
  void AjouterDestinataires(uint32_t ADemande, const std::vector<uint32_t>& AUtilisateurs,
                            const std::vector<uint32_t>& AGroupes, bool AVerifier);
  // The history of the request's course, once.
  void CreerHistorique(uint32_t ADemande, bool AValidation);
  void AjouterSalles(uint32_t ADemande, const std::vector<uint32_t>& ASalles, bool AAffectationPartielle,
                     const TypeDomaine& ADomaine);
  void SupprimerDemande(uint32_t ADemande, bool AOnForce);

 protected:
  void DefinirProxies() override;

 private:
  TRequetesDemandeReservation& Requetes() const;
  uint32_t CopieConnectee() const;
  bool AdministrateurConnecte() const;
  // A call from the network, at the service's outermost operation.
  bool Distant() const { return AppelDistant() && FProfondeur == 1; }
  // Forcing counts in-process, and from the network for an administrator of the served data server.
  bool ForcageAccepte(bool AOnForce) const { return AOnForce && (!Distant() || AdministrateurConnecte()); }
  // Whether the connected user may handle the request as its recipient (or as its requester, with AProfesseur).
  bool PeutGerer(uint32_t ADemande, bool ACommeDemandeur, uint32_t AProfesseur) const;
  TypeDemandeReservation LireDemande(uint32_t ADemande) const;
  // The course's protections aligned with the request's recipients (failures ignored).
  void AlignerProtections(uint32_t ADemande);
  void RepondreDemande(uint32_t ADemande, TypeEtatDemandeReservation AEtat, uint32_t AProfesseur, bool ASupprimerCours,
                       bool AForcer, int32_t& ANombreCoursProbleme);
  // The batch: each element in a nested transaction of its own.
  template <class F>
  [[nodiscard]] TRef<IResultat> Lot(TRef<IEditionResultatOperationTableau> R, const std::vector<uint32_t>& ADemandes,
                                    TypeOptionOperationTableau AOption, F&& AOperation);

  // The service's operations under way, nested ones included (each counted by a TAppelDistantEnCours).
  int32_t FProfondeur = 0;
};

}  // namespace korvo
