// The web client's data entries through the data-entry service on a served planning (PlanningServiEssai: its real
// services, a registered user base), run as a user with every right: requests built with decimal references, and
// the reports of success, rule refusal and critical error.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "PlanningServiEssai.h"
#include "http/clientweb/ClientWeb.h"
#include "http/clientweb/ImplServiceZK_ZadadAva.h"
#include "planning/services/ResultatBase.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo::tests {

using TRemplir = std::function<void(TNoeudXml)>;

inline constexpr const char* kSucces = R"({"Reponse":{}})";
inline constexpr const char* kRefus = R"({"Reponse":{},"Erreur_Saisie":true})";
inline std::string Critique(const std::string& AMessage) {
  return R"({"Reponse":{},"Erreur_Saisie":true,"Erreur_Critique":{"G":1,"L":")" + AMessage + R"("}})";
}

class SaisiesServies : public PlanningServiEssai {
 protected:
  SaisiesServies() {
    InitialiserResultatBase();
    InitialiserClientWeb();
    Service = TServiceInvocable::CreerService<TServiceZadadAva>(
        &ListeSaisies, nullptr, Xi.get(),
        TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())));
    Connecter(Utilisateur(base.Groupes()->NumeroGroupeAdministration()));
  }
  ~SaisiesServies() override { ListeSaisies.Vider(); }

  // The entry of that kind by the user, from the space, its data written by ARemplir, its uploads in AFlux, its
  // JSON data ADonnees in the header's "donnees" (none when null), ASignature's members added to the signature.
  std::string Saisir(TypeHttpSaisieClientLeger ASaisie, TypeHttpEspace AEspace, TypeHttpRessourceInternet AGenre,
                     uint32_t ANumero, const TRemplir& ARemplir, TDictionnaireFlux* AFlux = nullptr,
                     const nlohmann::ordered_json& ADonnees = nullptr,
                     const nlohmann::ordered_json& ASignature = nullptr) {
    TXiClientServeur_* table = Service->XmlDonnee()->Convertisseur(AGenre)->Table();
    nlohmann::ordered_json entete = {{"_Signature_", {{"Onglet", 1}}}};
    if (ASignature.is_object())
      for (const auto& [cle, valeur] : ASignature.items()) entete["_Signature_"][cle] = valeur;
    entete["InfosSaisie"] = {{"Saisie", ASaisie},
                             {"Espace", AEspace},
                             {"Utilisateur", {{"G", AGenre}, {"N", std::to_string(table->IdentDeNumero(ANumero))}}}};
    if (!ADonnees.is_null()) entete["donnees"] = ADonnees;
    TXmlUtilitaireDonnee doc;
    TNoeudXml racine = doc.CreerRacine("Saisies");
    TXmlUtilitaire::CreerNoeudTexte(racine, "D", entete.dump()).SetAttribut("T", "22");
    if (ARemplir) ARemplir(racine);
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = Service->TraiterSaisiesNet(doc.Str(), AFlux); });
    return r ? r->GetTexte() : std::string("nil");
  }

  TListeProxiesServicesInvocables ListeSaisies;
  TRef<TServiceZadadAva> Service;
};

}  // namespace korvo::tests
