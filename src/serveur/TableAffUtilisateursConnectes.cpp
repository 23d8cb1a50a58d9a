#include "serveur/TableAffUtilisateursConnectes.h"

#include "tables/ArticleXi.h"

namespace korvo {

namespace {
using TLigne = TypeAffUtilisateurConnecte;

template <class V>
int32_t Comparer(const V& a, const V& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// "!Protocole" (descending: TCP first), "IdentConnexionParent".
int32_t ComparerRelais(const TLigne& a, const TLigne& b) {
  if (int32_t c = Comparer(b.Protocole, a.Protocole)) return c;
  return Comparer(a.IdentConnexionParent, b.IdentConnexionParent);
}

// Then "IdentConnexion", "GenreUtilisateur", "StrIdentite".
int32_t ComparerAffichage(const TLigne& a, const TLigne& b) {
  if (int32_t c = ComparerRelais(a, b)) return c;
  if (int32_t c = Comparer(a.IdentConnexion, b.IdentConnexion)) return c;
  if (int32_t c = Comparer(a.GenreUtilisateur, b.GenreUtilisateur)) return c;
  return Comparer(a.StrIdentite, b.StrIdentite);
}
}  // namespace

TAffichageListeUtilisateurConnecte::TAffichageListeUtilisateurConnecte()
    : FVueAffichage(TIndexComparaison_<TLigne>::CreerFiltre(
          this,
          TComparaisonXi<TLigne>::De(&ComparerAffichage,
                                     "!Protocole;IdentConnexionParent;IdentConnexion;GenreUtilisateur;StrIdentite"),
          false, &TLigne::Affiche)),
      FVueRelais(TIndexComparaison_<TLigne>::Creer(
          this, TComparaisonXi<TLigne>::De(&ComparerRelais, "!Protocole;IdentConnexionParent"), false)) {}

uint32_t TAffichageListeUtilisateurConnecte::Ajouter(TypeAffUtilisateurConnecte ligne) {
  ligne.Affiche = true;
  ligne.Deploye = true;
  return CreerDeplace(std::move(ligne));
}

void TAffichageListeUtilisateurConnecte::SetDeploye(uint32_t numero, bool deploye) {
  const TLigne* ligne = Contenu(numero);
  if (!ligne) return;
  TLigne copie = *ligne;
  copie.Deploye = deploye;
  Modifier(numero, copie);
}

void TAffichageListeUtilisateurConnecte::SetAffiche(uint32_t numero, bool affiche) {
  const TLigne* ligne = Contenu(numero);
  if (!ligne) return;
  TLigne copie = *ligne;
  copie.Affiche = affiche;
  Modifier(numero, copie);
}

bool TAffichageListeUtilisateurConnecte::LigneAffichee(int32_t rang, uint32_t& numero,
                                                       TypeAffUtilisateurConnecte& ligne) {
  numero = rang >= 1 && rang <= NombreLignesAffichees() ? FVueAffichage->NumeroDeRang(rang) : 0;
  const TLigne* contenu = numero ? Contenu(numero) : nullptr;
  if (!contenu) return false;
  ligne = *contenu;
  return true;
}

std::vector<uint32_t> TAffichageListeUtilisateurConnecte::Enfants(uint32_t numero) {
  const TLigne ligne = Lire(numero);
  std::vector<uint32_t> enfants;
  if (ligne.Protocole == static_cast<uint8_t>(TypeDefinitionProtocole::UDP)) return enfants;
  for (uint32_t n : FVueRelais->NumerosDeCle(ligne)) {
    const TLigne* autre = Contenu(n);
    if (autre && autre->IdentConnexion != autre->IdentConnexionParent) enfants.push_back(n);
  }
  return enfants;
}

TypeAffUtilisateurConnecte TAffichageListeUtilisateurConnecte::Lire(uint32_t numero) const {
  const TLigne* ligne = Contenu(numero);
  if (!ligne) throw EExceptionArticleInexistant(this, numero);
  return *ligne;
}

}  // namespace korvo
