#include "http/clientweb/XmlUtilitaireXiRessourceInternet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "http/clientweb/SupXmlDonnee.h"

namespace korvo {

TXmlUtilitaireXiRessourceInternet::TXmlUtilitaireXiRessourceInternet(TXmlDonnee& ADonnee)
    : TXmlUtilitaireXiRessourceInternet(
          ADonnee,
          {RessourceInternetEnseignants, RessourceInternetDiplomes, RessourceInternetEtudiants, RessourceInternetSalles,
           RessourceInternetTD, RessourceInternetOption, RessourceInternetAdministratifs, RessourceInternetMatiere,
           RessourceInternetPersonnel},
          true) {}

TXmlUtilitaireXiRessourceInternet::TXmlUtilitaireXiRessourceInternet(
    TXmlDonnee& ADonnee, std::initializer_list<TypeHttpRessourceInternet> AGenres, bool AAutreGenreAccepte)
    : FDonnee(ADonnee), FGenres(AGenres), FAutreGenreAccepte(AAutreGenreAccepte) {}

bool TXmlUtilitaireXiRessourceInternet::Accepte(TypeHttpRessourceInternet AGenre) const {
  return std::find(FGenres.begin(), FGenres.end(), AGenre) != FGenres.end();
}

bool TXmlUtilitaireXiRessourceInternet::GetNumeroEtGenre(std::string_view ANom, TNoeudXml ANoeud, uint32_t& ANumero,
                                                         TypeHttpRessourceInternet& AGenre) {
  ANumero = 0;
  AGenre = RessourceInternetAucune;
  TNoeudXml noeud;
  if (!GetNoeud(noeud, ANoeud, ANom)) return true;
  int32_t genre = -1;
  if (!GetGenre(ANoeud, ANom, genre) || genre < 0 || !Accepte(static_cast<TypeHttpRessourceInternet>(genre)))
    return FAutreGenreAccepte;
  return FDonnee.GetNumeroEtGenre(ANom, ANoeud, ANumero, AGenre);
}

TNoeudXml TXmlUtilitaireXiRessourceInternet::CreerNoeud(TNoeudXml APere, std::string_view ANom, uint32_t ANumero,
                                                        TypeHttpRessourceInternet AGenre, bool AvecLibelle) {
  TXmlUtilitaireXi* xi = Accepte(AGenre) ? FDonnee.Convertisseur(AGenre) : nullptr;
  return xi ? xi->CreerNoeud(APere, ANom, true, ANumero, {}, AvecLibelle, AGenre) : TNoeudXml();
}

TJSONPtr TXmlUtilitaireXiRessourceInternet::ArticleToJSON(uint32_t ANumero, TypeHttpRessourceInternet AGenre,
                                                          bool AvecLibelle) {
  return Accepte(AGenre) ? FDonnee.ArticleToJSON(ANumero, AGenre, AvecLibelle) : nullptr;
}

TXmlUtilitaireXiDemandeur::TXmlUtilitaireXiDemandeur(TXmlDonnee& ADonnee)
    : TXmlUtilitaireXiRessourceInternet(
          ADonnee,
          {RessourceInternetEnseignants, RessourceInternetDiplomes, RessourceInternetSalles, RessourceInternetTD,
           RessourceInternetOption, RessourceInternetGroupe, RessourceInternetAdministratifs},
          false) {}

}  // namespace korvo
