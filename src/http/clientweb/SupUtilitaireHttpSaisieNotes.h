// TUtilitaireHttpSaisieNotes: what the grading entries share: the rights of the entry's user on a grading service,
// the check that a grading period is open for a service, the grading-service settings of an entry's JSON for a
// period, and the guard of each service call: the profile right the service asks of its remote callers is checked
// first (the entry's calls are made in the process, where the services check none), and a refusal is skipped with
// one journal line. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "http/clientweb/JSONUtilitaire.h"

namespace korvo {

class TBaseXiZK;
class TParametresHttpSaisie;
class TXmlDonnee;

class TUtilitaireHttpSaisieNotes {
 public:
  TUtilitaireHttpSaisieNotes(TBaseXiZK& ABase, TXmlDonnee& AXmlDonnee) : FBase(ABase), FXml(AXmlDonnee) {}

  // Whether the entry's user may work on the service: a teacher who is one of its teachers, or an administrative
  // user, when the service exists and, under a parent, the parent lets its sub-services be graded. Nobody else.
  bool PeutTravaillerSur(const TParametresHttpSaisie& AParametres, uint32_t AService) const;
  // True without period; else when the period is closed on the parent of none of the service's resources.
  bool PeriodeOuverte(uint32_t AService, uint32_t APeriode) const;
  // The rights and the period check together.
  bool Autorise(const TParametresHttpSaisie& AParametres, uint32_t AService, uint32_t APeriode) const {
    return PeutTravaillerSur(AParametres, AService) && PeriodeOuverte(AService, APeriode);
  }

  // Each settings key of the service's JSON present, applied by its own guarded call, for the period.
  void AppliquerParametresService(const TJSON* AJSON, uint32_t AService, uint32_t APeriode);

  // The call when the current user's profile has the right (its getter); false when the right is missing or the call
  // raised, after one journal line with the action.
  template <class F>
  static bool Garder(std::string_view AAction, bool (*ADroit)(), F&& AAppel) {
    if (!ADroit()) {
      JournaliserRefus(AAction);
      return false;
    }
    try {
      AAppel();
      return true;
    } catch (const std::exception&) {
      Journaliser(AAction);
      return false;
    }
  }

 private:
  static void Journaliser(std::string_view AAction);
  static void JournaliserRefus(std::string_view AAction);
  TBaseXiZK& FBase;
  TXmlDonnee& FXml;
};

}  // namespace korvo
