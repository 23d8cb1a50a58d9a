// TServiceStatutProfesseur: the teacher-status service, also the one the default rows create the standard statuses
// through; every operation entered from the network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_StatutProfesseur.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceStatutProfesseur : public TServiceEntite,
                                 public virtual IServiceStatutProfesseur,
                                 public virtual IStockageStatutProfesseur {
  KORVO_CLASSE(TServiceStatutProfesseur, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceStatutProfesseur, IStockageStatutProfesseur)
 public:
  using TServiceEntite::TServiceEntite;

  // The ratio x 10000 of the status that takes the teachers of a deleted status, and the default status's place.
  static constexpr double kRatioReference = 4887;

  void Creer(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroStatutProfesseur, const std::string& ANom) override;
  void ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override;
  void ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) override;
  void ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) override;
  void ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) override;
  void ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) override;
  void ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override;
  void ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override;
  void ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur, const TypeDomaine& ADomaine) override;
  [[nodiscard]] TRef<IResultat> ModifierDomaineApplicationTableau(const std::vector<uint32_t>& ATableauStatutsProf,
                                                                  const TypeDomaine& ADomAAjouter,
                                                                  const TypeDomaine& ADomAEnlever,
                                                                  TypeOptionOperationTableau AOption) override;
  void ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override;
  void Supprimer(uint32_t ANumeroStatutProfesseur) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauStatuts,
                                                 TypeOptionOperationTableau AOption) override;
  // The default rows' creation.
  uint32_t Creer(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3) override;

 protected:
  void DefinirProxies() override;

 private:
  // Read (EExceptionArticleInexistant when missing), one field set, written; no modification check.
  template <class V>
  void ModifierChamp(uint32_t ANumero, V TypeStatutProfesseur::*AChamp, const V& AValeur);
};

}  // namespace korvo
