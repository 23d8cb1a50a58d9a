#include "planning/schema/TableZK_Authentifiant.h"

#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiAuthentifiant_Base::TXiAuthentifiant_Base(TXiEleve* AXiEleve, TXiPersonnel* AXiPersonnel, TXiRessource* AXiRessource)
    : XiEleve(AXiEleve), XiPersonnel(AXiPersonnel), XiRessource(AXiRessource) {}

TXiAuthentifiant::~TXiAuthentifiant() = default;

namespace {

// The login's index comparison (case and accents ignored): the order of the logins' index keys.
int32_t ComparerLoginsPourIndex(const void* a, const void* b) {
  const int c =
      static_cast<const TypeLoginChiffre*>(a)->CleIndex().compare(static_cast<const TypeLoginChiffre*>(b)->CleIndex());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The Login field with the login's comparison installed (the record's own description has none for it).
const TInfoChamp* ChampLogin() {
  static const TInfoChamp champ = [] {
    TInfoChamp c = *TInfosChamps::De<TypeAuthentifiant>()->GetInfoChamp("Login");
    c.FComparateur = &ComparerLoginsPourIndex;
    return c;
  }();
  return &champ;
}

}  // namespace

TXiAuthentifiant_Base::TIndex* TXiAuthentifiant_Base::CreerIndexAuthentifiant(
    std::initializer_list<std::string_view> AChamps, bool AUnique) {
  const std::shared_ptr<const TInfosChamps> infos = TInfosChamps::De<TypeAuthentifiant>();
  std::vector<const TInfoChamp*> champs;
  std::vector<std::string> noms;
  for (std::string_view nom : AChamps) {
    const TInfoChamp* champ = nom == "Login" ? ChampLogin() : infos->GetInfoChamp(nom);
    if (!champ || !champ->FComparateur)
      throw EExceptionErreurCreationIndex(Format(InfoChamp_RS_ChampInexistant, {nom}));
    champs.push_back(champ);
    noms.emplace_back(nom);
  }
  TComparateurChamps comparateur;
  comparateur.CreerDepuisInfosChamps(champs, infos);
  return korvo::Creer<TIndex>(this, Comparaison(std::move(comparateur)),
                              TAuxDeclIndex<TypeAuthentifiant>::MethodeDeclIndex(AUnique), nullptr, std::move(noms))
      .release();
}

void TXiAuthentifiant_Base::ApresConstruction() {
  TXiClientServeur<TypeAuthentifiant>::ApresConstruction();
  IndexLogin = CreerIndexAuthentifiant({"Login", "GenreAuthentifiant", "GenreConnexion"}, true);
  IndexIndividu = CreerIndexAuthentifiant({"NumeroIndividu", "GenreAuthentifiant", "GenreConnexion"}, true);
  IndexGenres = CreerIndexAuthentifiant({"GenreAuthentifiant", "GenreConnexion"}, false);
  IndexIndividuGenreConnexion = CreerIndexAuthentifiant({"NumeroIndividu", "GenreConnexion"}, false);
}

void TXiAuthentifiant_Base::DeclarerReferencements() {
  TXiClientServeur<TypeAuthentifiant>::DeclarerReferencements();
  DeclarerReferenceParGenre<TypeGenreConnexion>("NumeroIndividu", "GenreConnexion", false);
}

uint32_t TXiAuthentifiant::ChercherParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                                            TypeGenreConnexion AGenreConnexion) {
  TypeAuthentifiant cle;
  cle.Login = ALogin;
  cle.GenreAuthentifiant = AGenreAuthentifiant;
  cle.GenreConnexion = AGenreConnexion;
  return IndexLogin->ChercherPremier(cle);
}

uint32_t TXiAuthentifiant::ChercherParIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenreAuthentifiant,
                                               TypeGenreConnexion AGenreConnexion) {
  TypeAuthentifiant cle;
  cle.NumeroIndividu = ANumeroIndividu;
  cle.GenreAuthentifiant = AGenreAuthentifiant;
  cle.GenreConnexion = AGenreConnexion;
  return IndexIndividu->ChercherPremier(cle);
}

std::vector<uint32_t> TXiAuthentifiant::ChercherParNumeroIndividuEtGenreConnexion(uint32_t ANumeroIndividu,
                                                                                  TypeGenreConnexion AGenreConnexion) {
  TypeAuthentifiant cle;
  cle.NumeroIndividu = ANumeroIndividu;
  cle.GenreConnexion = AGenreConnexion;
  return IndexIndividuGenreConnexion->ChercherNumeros(cle).Items();
}

uint32_t TXiAuthentifiant::NumeroIndividuDeLogin(std::string_view ALogin, TypeGenreConnexion AGenreConnexion) {
  TypeLoginChiffre login;
  login.Affecter(ALogin);
  const TypeAuthentifiant* trouve = Contenu(ChercherParLogin(login, GAut_Net, AGenreConnexion));
  return trouve ? trouve->NumeroIndividu : 0;
}

std::string TXiAuthentifiant::GenererLoginUnique(std::string_view ATexte, TypeGenreConnexion AGenreConnexion) {
  std::string base;
  for (char c : ATexte)
    if (c != ' ') base += c;
  std::string candidat = base;
  TypeLoginChiffre login;
  login.Affecter(candidat);
  for (uint32_t compteur = 1; ChercherParLogin(login, GAut_Net, AGenreConnexion) != 0;) {
    candidat = base + std::to_string(++compteur);
    login.Affecter(candidat);
  }
  return candidat;
}

}  // namespace korvo
