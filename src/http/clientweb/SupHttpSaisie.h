// THttpSaisie: the base of the web client's data-entry handlers, one per kind of entry, created once per served
// base and run by the data-entry service inside the entry's transaction. Main thread only.
#pragma once

#include <string_view>

#include "http/clientweb/SupConteneurHttp.h"
#include "http/clientweb/SupParametresHttpSaisie.h"

namespace korvo {

class TGestionnaireUtilitairesSaisieHttp;

class THttpSaisie : public TConteneurHttp {
  KORVO_CLASSE(THttpSaisie, TConteneurHttp)
 public:
  THttpSaisie(TBaseXiZK* ABaseZK, TGestionnaireUtilitairesSaisieHttp* AUtilitaires, TXmlDonnee* AXmlDonnee)
      : TConteneurHttp(ABaseZK, AXmlDonnee), FUtilitaires(AUtilitaires) {}

  // Runs Traiter; an exception the parameters take as a cancelled item (TraiterException) ends the handler
  // quietly, any other goes on.
  void Executer(TParametresHttpSaisie& AParametres);

 protected:
  // The entry's work: its checks first, then its service calls.
  virtual void Traiter(TParametresHttpSaisie& AParametres) = 0;
  // EErreurCritiqueSaisieHttp with the message ("Erreur xml" when empty) unless the condition holds.
  static void Verifier(bool ACondition, std::string_view AMessage = {});

  TGestionnaireUtilitairesSaisieHttp* Utilitaires() const { return FUtilitaires; }

 private:
  TGestionnaireUtilitairesSaisieHttp* FUtilitaires;  // not owned
};

}  // namespace korvo
