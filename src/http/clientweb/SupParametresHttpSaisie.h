// TParametresHttpSaisie: one decoded data entry of the web client and its JSON report ("Reponse", where handlers
// write their answer, "Messages_Erreur"). Created and freed within one entry, on the main thread.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "http/clientweb/CryptageXml.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "http/clientweb/SupParametresHttpRequete.h"
#include "http/clientweb/Type_EtatsClientWeb.h"

namespace korvo {

class TDictionnaireFlux;

class TParametresHttpSaisie : public TParametresHttpRequete {
 public:
  // The report starts as {"Reponse": {}}; the header's "donnees" object, when there is one, is the entry's JSON
  // data (not owned: it lives in the header, which outlives the parameters).
  explicit TParametresHttpSaisie(const TJSON* AJSONRacineParametres);

  const TJSON* JSONParametres() const { return FJSONParametres; }
  TJSON* JSONRapport() { return FJSONRapport.get(); }
  // The report's "Reponse"; valid while no member is added to the report before it (members are appended after).
  TJSON* JSONReponse();

  // Appends the object to "Messages_Erreur", created (empty) when absent; a nil object only creates the array.
  void AjouterMessageErreur(TJSONPtr AJSON);
  // Appends {"G": AGenreMessage, "L": ALibelle} ("G" when not negative, "L" when not empty).
  void AjouterMessageErreur(int32_t AGenreMessage, std::string_view ALibelle);
  // True for an EAnnulationSaisieHttp, after which the report holds "Messages_Erreur"; false otherwise.
  bool TraiterException(const std::exception& E);

  std::unique_ptr<TCryptageXml> FCryptageXml;
  TypeHttpSaisieClientLeger FGenreSaisie = HttpSaisieClientLeger_MotDePasse;
  TDictionnaireFlux* DictionnaireFlux = nullptr;  // not owned
  TDateTime DateSaisieServeurHttp{};

 private:
  const TJSON* FJSONParametres = nullptr;
  TJSONPtr FJSONRapport;
};

}  // namespace korvo
