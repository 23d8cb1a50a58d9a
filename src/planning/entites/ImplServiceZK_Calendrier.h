// TServiceCalendrier: the calendar service of a planning base, also the one the default rows create the default
// calendar through (IStockageCalendrier). Operations entered from the network test DroitCreerCalendriers,
// DroitModifierCalendriers or DroitSupprimerCalendriers; moving the default is an administrator's as well. A
// calendar's periods are written through the period service. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/entites/ServiceZK_Calendrier.h"
#include "planning/entites/ServiceZK_Periode.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

KORVO_RS(ImplServiceZK_Calendrier, AffectationCalendrierParDefaut,
         "Pour modifier le calendrier par défaut, vous devez désigner le nouveau.");
KORVO_RS(ImplServiceZK_Calendrier, Semestre1, "Semestre 1");
KORVO_RS(ImplServiceZK_Calendrier, Semestre2, "Semestre 2");
KORVO_RS(ImplServiceZK_Calendrier, AnneeComplete, "Année complète");

// The answer to making the default calendar the default.
KORVO_RESULTAT(TResultatBaseAffectationCalendrierParDefaut, TResultatBase,
               ImplServiceZK_Calendrier_RS_AffectationCalendrierParDefaut);

// Registers the class for the wire, once.
void InitialiserResultatCalendrier();

class TServiceCalendrier : public TServiceEntite,
                           public virtual IServiceCalendrier,
                           public virtual IStockageCalendrier {
  KORVO_CLASSE(TServiceCalendrier, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceCalendrier, IStockageCalendrier)
 public:
  // AGardeAdministrateur: the guard of ModifierParDefaut from the network (nil: refused there).
  TServiceCalendrier(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                     TRef<TGardeAppelsDistants> AGardeAdministrateur = nullptr);

  // The copy names' length and tries.
  static constexpr int32_t kLongueurNomCopie = 100;
  static constexpr int32_t kEssaisNomCopie = 30;

  void Creer(const std::string& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauCalendrier,
                                                 std::vector<uint32_t>& ATableauCalendrierDupliques,
                                                 TypeOptionOperationTableau AOption) override;
  void Modifier(uint32_t ANumeroCalendrier, TypeCalendrier& ACalendrier) override;
  void ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) override;
  [[nodiscard]] TRef<IResultat> ModifierParDefaut(uint32_t ANumeroCalendrier) override;
  [[nodiscard]] TRef<IResultat> ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) override;
  [[nodiscard]] TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauCalendriers,
                                                            uint32_t ANumeroProprietaire,
                                                            TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroCalendrier) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCalendriers,
                                                 TypeOptionOperationTableau AOption) override;
  // Storage's creation (the default calendar of a table without one).
  uint32_t Creer(const std::string& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut) override;

 protected:
  void DefinirProxies() override;

 private:
  TRef<IServicePeriode> Periodes() const;
  // A label no calendar has, made from ALibelle; TResultatBaseCreationImpossible when the tries run out.
  std::string NomCopieLibre(const std::string& ALibelle) const;

  TRef<TGardeAppelsDistants> FGardeAdministrateur;
};

}  // namespace korvo
