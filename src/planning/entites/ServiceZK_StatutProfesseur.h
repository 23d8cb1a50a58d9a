// IServiceStatutProfesseur: the teacher statuses (each name once) with their quotas and the weeks they apply to, one
// of them the default status of new teachers, and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class IServiceStatutProfesseur : public virtual IInterface {
  KORVO_INTERFACE(IServiceStatutProfesseur, guids::IServiceStatutProfesseur)
 public:
  // Quotas in minutes; a weekly quota of 2100 over weeks 1 to 41.
  virtual void Creer(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroStatutProfesseur, const std::string& ANom) = 0;
  virtual void ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) = 0;
  virtual void ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) = 0;
  virtual void ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) = 0;
  virtual void ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) = 0;
  // The flag of that status alone; another default status keeps its flag.
  virtual void ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) = 0;
  virtual void ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) = 0;
  virtual void ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) = 0;
  // An empty set of weeks changes nothing.
  virtual void ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur, const TypeDomaine& ADomaine) = 0;
  // (weeks + ADomAAjouter) - ADomAEnlever for each status; the first failure ends the call.
  [[nodiscard]] virtual TRef<IResultat> ModifierDomaineApplicationTableau(
      const std::vector<uint32_t>& ATableauStatutsProf, const TypeDomaine& ADomAAjouter,
      const TypeDomaine& ADomAEnlever, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) = 0;
  // In a transaction of its own: its teachers go to the status nearest to the standard ratio, and the default
  // status, when deleted, is replaced by the remaining status nearest to it. Refused
  // (TResultatBaseAnnulationElementAffecteAAutreElement) while it holds teachers and no other status can take them.
  virtual void Supprimer(uint32_t ANumeroStatutProfesseur) = 0;
  // The first failure ends the call.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauStatuts,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceStatutProfesseur() = default;
};
KORVO_INVOCABLE(IServiceStatutProfesseur, (Creer, ANom, AQuotite, AT1, AT3, out ANumeroCree),
                (ModifierNom, ANumeroStatutProfesseur, ANom), (ModifierQuotite, ANumeroStatutProfesseur, AQuotite),
                (ModifierT1, ANumeroStatutProfesseur, AT1), (ModifierT2Forfait, ANumeroStatutProfesseur, AT2Forfait),
                (ModifierT3, ANumeroStatutProfesseur, AT3), (ModifierDefaut, ANumeroStatutProfesseur, ADefaut),
                (ModifierMaxT1ParSemaine, ANumeroStatutProfesseur, AMaxT1),
                (ModifierMaxT1ParCycle, ANumeroStatutProfesseur, AMaxT1),
                (ModifierDomaineApplication, ANumeroStatutProfesseur, ADomaine),
                (ModifierDomaineApplicationTableau, ATableauStatutsProf, ADomAAjouter, ADomAEnlever, AOption),
                (ModifierQuotiteHebdo, ANumeroStatutProfesseur, AQuotite), (Supprimer, ANumeroStatutProfesseur),
                (SupprimerTableau, ATableauStatuts, AOption));

inline TRef<IServiceStatutProfesseur> ServiceStatutProfesseur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceStatutProfesseur>();
}
inline TRef<IServiceStatutProfesseur> ServiceStatutProfesseur(TBaseXi& ABase) {
  return ServiceDeBase<IServiceStatutProfesseur>(ABase);
}

}  // namespace korvo
