#include "ServeurGraphique/Ecrans/ReglesAffectationUtilisateurs.h"

#include <algorithm>

#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

std::string LoginClair(TXiUtilisateur& AUtilisateurs, uint32_t AUtilisateur) {
  const TypeUtilisateur* u = AUtilisateurs.Contenu(AUtilisateur);
  return u ? u->LoginUtilisateur.ValeurEnClair() : std::string();
}

}  // namespace

std::string HintEtatServeur(TypeEtatServeur AEtat) {
  switch (AEtat) {
    case ES_EnService:
      return LireChaine(ContenuServeurDonnees_RS_EnService);
    case ES_Lance:
      return LireChaine(ContenuServeurDonnees_RS_Lance);
    default:
      return LireChaine(ContenuServeurDonnees_RS_Arrete);
  }
}

std::string NomFichierBaseCourt(std::string_view AChemin) {
  const size_t p = AChemin.find_last_of("\\:/");
  return std::string(p == std::string_view::npos ? AChemin : AChemin.substr(p + 1));
}

std::string AdministrateursDuPlanning(TXiAffectationUtilisateur& AAffectations, TXiUtilisateur& AUtilisateurs,
                                      uint32_t APlanning) {
  std::vector<std::string> logins;
  for (uint32_t a : AAffectations.AffectationsDuServeur(APlanning)) {
    const TypeAffectationUtilisateur* aff = AAffectations.Contenu(a);
    if (!aff || AUtilisateurs.EstSuperUtilisateur(aff->NumeroUtilisateur)) continue;
    if (AAffectations.EstAdministrateur(aff->NumeroUtilisateur, APlanning))
      logins.push_back(LoginClair(AUtilisateurs, aff->NumeroUtilisateur));
  }
  std::sort(logins.begin(), logins.end());
  std::string r;
  for (const std::string& l : logins) r += (r.empty() ? "" : ", ") + l;
  return r;
}

std::string TitreAffectationUtilisateurs(const std::string& ANomPlanning) {
  const std::string titre = LireChaine(AffectationUtilisateurs_RS_TitreAffectation);
  return ANomPlanning.empty() ? " " + titre : " " + ANomPlanning + " : " + titre;
}

std::string MessageEchecsSuppression(int32_t AEchecs, int32_t ATotal) {
  return std::to_string(AEchecs) + "/" + std::to_string(ATotal) + " " +
         LireChaine(AffectationUtilisateurs_RS_AffectationsNonSupprimees);
}

std::vector<TLigneAffectation> LignesAffectation(TXiGroupeUtilisateurs& AGroupes, TXiUtilisateur& AUtilisateurs,
                                                 TXiAffectationUtilisateur& AAffectations, uint32_t APlanning) {
  const TypeListeCardinal groupes = AGroupes.IndexNom->TrierNumeros(AGroupes.IndexNom->Numeros(), false);
  // The planning's users by group.
  std::vector<std::pair<uint32_t, uint32_t>> membres;
  for (uint32_t a : AAffectations.AffectationsDuServeur(APlanning))
    if (const TypeAffectationUtilisateur* aff = AAffectations.Contenu(a))
      if (!AUtilisateurs.EstSuperUtilisateur(aff->NumeroUtilisateur) &&
          !AUtilisateurs.EstInvite(aff->NumeroUtilisateur))
        membres.emplace_back(aff->NumeroGroupeUtilisateurs, aff->NumeroUtilisateur);
  std::vector<TLigneAffectation> lignes;
  for (uint32_t g : groupes) {
    lignes.push_back({GenreLigneProfil, g, 0});
    std::vector<std::pair<std::string, uint32_t>> utilisateurs;
    for (const auto& [groupe, u] : membres)
      if (groupe == g) utilisateurs.emplace_back(LoginClair(AUtilisateurs, u), u);
    std::sort(utilisateurs.begin(), utilisateurs.end());
    for (const auto& [login, u] : utilisateurs) lignes.push_back({GenreLigneUtilisateur, u, g});
  }
  return lignes;
}

bool DeplacementAutorise(TXiGroupeUtilisateurs& AGroupes, TXiUtilisateur& AUtilisateurs, uint32_t AUtilisateur,
                         uint32_t AGroupe) {
  return !AGroupes.EstAdministrateur(AGroupe) || AUtilisateurs.EstAdministrateurPotentiel(AUtilisateur);
}

}  // namespace korvo
