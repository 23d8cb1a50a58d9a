// The web client's grading entries, from the entry's JSON data ("donnees"; without it EErreurSaisieHttp "Donnees
// JSON introuvables"): THttpSaisieNotes (kind 11: assignments, students' grades and bonuses), THttpSaisieAppreciations
// (kind 12: report-card appraisals), THttpSaisieResultat (kind 13: the rounding of a resource's results). Work on a
// grading service is done only for a user who may work on it in an open period (TUtilitaireHttpSaisieNotes); the
// grading services check their own rights under the entry's user context, and each refused call is skipped with
// one journal line. Main thread only.
#pragma once

#include "http/clientweb/SupHttpSaisie.h"
#include "http/clientweb/SupUtilitaireHttpSaisieNotes.h"

namespace korvo {

class TTextesCodesNote;

KORVO_RS(HttpSaisiesNotes, DonneesJSONIntrouvables, "Donnees JSON introuvables");

// The grade that means "no grade".
inline constexpr uint16_t kNoteAucune = 65534;

// The base of the handlers that need the grading utilities.
class THttpSaisieNotation : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieNotation, THttpSaisie)
 public:
  THttpSaisieNotation(TBaseXiZK* ABaseZK, TGestionnaireUtilitairesSaisieHttp* AUtilitaires, TXmlDonnee* AXmlDonnee);

 protected:
  // The entry's "donnees"; raises "Donnees JSON introuvables" without it.
  static const TJSON* Donnees(const TParametresHttpSaisie& AParametres);
  // The article of a JSON reference (the object itself, or its member ANom) in the table; 0 when unresolved.
  uint32_t Numero(const TJSON* AJSON, const TXiClientServeur_* ATable) const;
  uint32_t Eleve(const TJSON* AJSON) const;
  // Runs the item; a cancelled one is absorbed (the report tells it), anything else goes on.
  template <class F>
  static void Item(TParametresHttpSaisie& AParametres, F&& ATravail) {
    try {
      ATravail();
    } catch (const std::exception& e) {
      if (!AParametres.TraiterException(e)) throw;
    }
  }
  TUtilitaireHttpSaisieNotes FNotes;
};

class THttpSaisieNotes : public THttpSaisieNotation {
  KORVO_CLASSE(THttpSaisieNotes, THttpSaisieNotation)
 public:
  using THttpSaisieNotation::THttpSaisieNotation;

 protected:
  // Nothing is done on a service the user may not work on in the period.
  void Traiter(TParametresHttpSaisie& AParametres) override;

 private:
  // The assignment of the element after its state's work (created, referenced), 0 when none.
  uint32_t TraiterDevoir(const TJSON* ADevoir, uint32_t AService);
  // The grades read against the special texts read once for the entry.
  void TraiterPublicEtNotes(const TJSON* ADevoir, uint32_t ADevoirNumero, const TTextesCodesNote& ATextes,
                            TParametresHttpSaisie& AParametres);
};

class THttpSaisieAppreciations : public THttpSaisieNotation {
  KORVO_CLASSE(THttpSaisieAppreciations, THttpSaisieNotation)
 public:
  using THttpSaisieNotation::THttpSaisieNotation;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;

 private:
  void Appliquer(const TJSON* AAppreciation, uint32_t AEleve, uint32_t AService, uint32_t APeriode);
};

// Kind 10: the grading services, sub-services and, with a class looked at, its modules. Modules change only outside
// the teachers' space; a teacher works on the services as the rules below say.
class THttpSaisieServicesDeNotation : public THttpSaisieNotation {
  KORVO_CLASSE(THttpSaisieServicesDeNotation, THttpSaisieNotation)
 public:
  using THttpSaisieNotation::THttpSaisieNotation;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;

 private:
  struct TEntree;
  void TraiterModule(TEntree& AEntree, const TJSON* AModule);
  void TraiterService(TEntree& AEntree, const TJSON* AService, uint32_t APere, uint32_t AModule);
  void TraiterSuite(TEntree& AEntree, const TJSON* AJSON, uint32_t AService, uint32_t AModule);
  void TraiterSousServices(TEntree& AEntree, const TJSON* AJSON, uint32_t AService, uint32_t AModule);
};

class THttpSaisieResultat : public THttpSaisieNotation {
  KORVO_CLASSE(THttpSaisieResultat, THttpSaisieNotation)
 public:
  using THttpSaisieNotation::THttpSaisieNotation;

 protected:
  // Without "donnees", or with "periode" or "ressource" unresolved (a resource of the resource table):
  // EErreurSaisieHttp "Donnees JSON introuvables". A refused change is skipped.
  void Traiter(TParametresHttpSaisie& AParametres) override;
};

}  // namespace korvo
