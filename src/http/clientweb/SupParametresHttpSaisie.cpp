#include "http/clientweb/SupParametresHttpSaisie.h"

#include <nlohmann/json.hpp>

#include "http/clientweb/ResultatSaisieHttp.h"

namespace korvo {

TParametresHttpSaisie::TParametresHttpSaisie(const TJSON* AJSONRacineParametres)
    : FJSONRapport(std::make_unique<TJSON>(TJSON::object())) {
  TJSONUtilitaire::AjouterObjet(FJSONRapport.get(), "Reponse", TJSONUtilitaire::CreerObjet());
  if (AJSONRacineParametres) FJSONParametres = TJSONUtilitaire::GetObjet(AJSONRacineParametres, "donnees");
}

TJSON* TParametresHttpSaisie::JSONReponse() { return &(*FJSONRapport)["Reponse"]; }

void TParametresHttpSaisie::AjouterMessageErreur(TJSONPtr AJSON) {
  TJSON* tableau = nullptr;
  const TJSON* existant = TJSONUtilitaire::GetTableau(FJSONRapport.get(), "Messages_Erreur");
  tableau =
      existant ? const_cast<TJSON*>(existant) : TJSONUtilitaire::CreerTableau(FJSONRapport.get(), "Messages_Erreur");
  if (AJSON) TJSONUtilitaire::AddElement(tableau, std::move(AJSON));
}

void TParametresHttpSaisie::AjouterMessageErreur(int32_t AGenreMessage, std::string_view ALibelle) {
  AjouterMessageErreur(TJSONUtilitaire::CreerObjet(AGenreMessage, ALibelle));
}

bool TParametresHttpSaisie::TraiterException(const std::exception& E) {
  if (!dynamic_cast<const EAnnulationSaisieHttp*>(&E)) return false;
  AjouterMessageErreur(nullptr);
  return true;
}

}  // namespace korvo
