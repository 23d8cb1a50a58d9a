// Handlers that answer a text prepared in advance: TTraitementRequeteHttpAvecReponsePrechargee, its variant that
// reads the text from a built-in resource, and TTraitementRequeteWsdl, which serves the WSDL document with the
// request's host in place of "{RequestHost}". Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "http/TraitementRequeteHttp.h"

namespace korvo {

KORVO_RS(TraitementRequeteWsdl, RessourceIntrouvable, "Ressource introuvable : %s");

class TTraitementRequeteHttpAvecReponsePrechargee : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteHttpAvecReponsePrechargee, TTraitementRequeteHttp)
 public:
  TTraitementRequeteHttpAvecReponsePrechargee() = default;
  // Response text := the preloaded text.
  void ComposerReponse(IConnexionHttp* aConnexion) override;
  const std::string& Reponse() const { return FReponse; }

 protected:
  std::string FReponse;
};

class TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource : public TTraitementRequeteHttpAvecReponsePrechargee {
  KORVO_CLASSE(TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource, TTraitementRequeteHttpAvecReponsePrechargee)
 public:
  TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource() = default;
  // The built-in resource of that name, as text (a UTF-8 byte-order mark dropped); raises Exception when there is
  // none.
  explicit TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(const std::string& aNomRessource);

 protected:
  // A text prepared by the caller (the generated WSDL), a UTF-8 byte-order mark dropped.
  struct TTexte {
    std::string Valeur;
  };
  explicit TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(TTexte aTexte);
};

class TTraitementRequeteWsdl : public TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource {
  KORVO_CLASSE(TTraitementRequeteWsdl, TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource)
 public:
  TTraitementRequeteWsdl() = default;
  // aWsdl: the document (TRegistreSoap::Wsdl), with its "{RequestHost}" placeholders.
  static std::unique_ptr<TTraitementRequeteWsdl> DepuisTexte(std::string aWsdl);
  // Replaces the document (the console's, generated again at each start).
  void DefinirTexte(std::string aWsdl) { FReponse = std::move(aWsdl); }
  // The host: the request's Host header, else the connection's local address and port; text/xml, utf-8.
  void ComposerReponse(IConnexionHttp* aConnexion) override;

 private:
  explicit TTraitementRequeteWsdl(TTexte aTexte)
      : TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(std::move(aTexte)) {}
};

}  // namespace korvo
