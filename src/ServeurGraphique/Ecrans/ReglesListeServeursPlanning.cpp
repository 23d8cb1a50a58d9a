#include "ServeurGraphique/Ecrans/ReglesListeServeursPlanning.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Comparaisons.h"
#include "ServeurGraphique/Ecrans/ReglesSupServeurs.h"

namespace korvo {

std::string NomAffichePublication(const std::string& ANomPublie, TypeGenreServeurSecondaire AGenre) {
  return ANomPublie.empty() ? NomPublicationParDefaut(AGenre) : ANomPublie;
}

int32_t ComparerPlannings(const std::string& A, const std::string& B) {
  int32_t r = 0;
  ComparerChainesTriTexte(A, B, r);
  return r;
}

int32_t ComparerPublications(TypeGenreServeurSecondaire AGenreA, const std::string& ANomA,
                             TypeGenreServeurSecondaire AGenreB, const std::string& ANomB) {
  if (AGenreA != AGenreB) return AGenreA < AGenreB ? -1 : 1;
  return ComparerPlannings(ANomA, ANomB);
}

std::string NomNouveauPlanning(const std::function<bool(const std::string&)>& AExiste) {
  return NomPublicationLibre(LireChaine(EcrListeServeursPlanning_RS_SansNom), AExiste);
}

bool RenommageAEnvoyer(const std::string& AAncien, const std::string& ASaisie) {
  const std::string nom = Rogner(ASaisie);
  if (nom.empty()) return false;
  int32_t r = 0;
  ComparerChainesSansCasse(AAncien, nom, r);
  return r != 0;
}

std::string RefusMenuPlannings(bool ASuperUtilisateur, bool AAdministrateurPotentiel, const std::string& ALoginClair) {
  if (ASuperUtilisateur || AAdministrateurPotentiel) return {};
  return LireChaine(EcrListeServeursPlanning_RS_LUtilisateur) + " " + ALoginClair + " " +
         LireChaine(EcrListeServeursPlanning_RS_NePeutPasAdministrer);
}

std::string TexteSansSelection(bool AListeVide) {
  return LireChaine(AListeVide ? EcrListeServeursPlanning_RS_AucunPlanning
                               : EcrListeServeursPlanning_RS_SelectionnezUnElement);
}

TPreverificationSuppression PreverifierSuppression(const std::vector<TLigneSuppression>& ALignes) {
  TPreverificationSuppression p;
  bool ouvert = false, refuse = false;
  size_t supprimables = 0;
  for (const TLigneSuppression& l : ALignes) {
    const bool ok = !l.Ouvert && l.Administre;
    ouvert = ouvert || l.Ouvert;
    refuse = refuse || !l.Administre;
    p.Supprimables.push_back(ok);
    if (ok) ++supprimables;
  }
  if (supprimables == 0) {
    p.Issue = IS_Aucune;
    p.Titre = LireChaine(EcrListeServeursPlanning_RS_TitreSuppressionImpossible);
    if (ouvert) p.Texte = LireChaine(EcrListeServeursPlanning_RS_PlanningOuvert);
    if (refuse) {
      if (!p.Texte.empty()) p.Texte += "\r\n";
      p.Texte += LireChaine(EcrListeServeursPlanning_RS_PasAdministrateur);
    }
    return p;
  }
  p.Issue = supprimables == ALignes.size() ? IS_Toutes : IS_Certaines;
  p.Texte = LireChaine(p.Issue == IS_Toutes ? EcrListeServeursPlanning_RS_QuestionSuppression
                                            : EcrListeServeursPlanning_RS_QuestionSuppressionPartielle);
  return p;
}

}  // namespace korvo
