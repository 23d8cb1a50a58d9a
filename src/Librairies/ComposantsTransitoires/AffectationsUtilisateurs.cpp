#include "Librairies/ComposantsTransitoires/AffectationsUtilisateurs.h"

#include <memory>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

namespace {

int32_t ComparerCardinaux(uint32_t a, uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

std::unique_ptr<TXiSelec>& XiSelec() {
  static std::unique_ptr<TXiSelec> table;
  return table;
}

template <class F>
bool AppelerService(std::string_view AAction, F&& AAppel) {
  try {
    TRef<IServiceAffectationUtilisateur> service = GetServiceAffectationUtilisateur();
    if (!service) {
      JournaliserEchec("Application", AAction, "aucun service d'affectation");
      return false;
    }
    AAppel(*service);
    return true;
  } catch (...) {
    JournaliserExceptionCourante("Application", AAction);
    return false;
  }
}

}  // namespace

TXiSelec::TXiSelec() {
  IndexElement = TIndex::Creer(
      this,
      TComparaisonXi<TypeSelec>::De(
          [](const TypeSelec& a, const TypeSelec& b, int32_t) { return ComparerCardinaux(a.NoElement, b.NoElement); },
          {}, TCleOrdonnee::De(&TypeSelec::NoElement, false)),
      true);
  IndexTri = TIndex::Creer(this,
                           TComparaisonXi<TypeSelec>::De([](const TypeSelec& a, const TypeSelec& b,
                                                            int32_t) { return ComparerCardinaux(a.NoTri, b.NoTri); },
                                                         {}, TCleOrdonnee::De(&TypeSelec::NoTri, false)),
                           false);
}

TXiSelec::~TXiSelec() = default;

TXiSelec* GetXiSelec() { return XiSelec().get(); }

TXiSelec* CreerXiSelec() {
  XiSelec().reset();
  XiSelec() = std::make_unique<TXiSelec>();
  return XiSelec().get();
}

void LibererXiSelec() { XiSelec().reset(); }

bool CreerAffectation(uint32_t AServeurDonnees, uint32_t AUtilisateur, uint32_t AGroupe) {
  return AppelerService("Affectation d'un utilisateur", [&](IServiceAffectationUtilisateur& s) {
    uint32_t cree = 0;
    s.Creer(AServeurDonnees, AUtilisateur, AGroupe, cree);
  });
}

bool AffecterUtilisateur(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AServeurDonnees) {
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  const uint32_t affectation = affectations ? affectations->AffectationDe(AUtilisateur, AServeurDonnees) : 0;
  if (affectation == 0) return CreerAffectation(AServeurDonnees, AUtilisateur, AGroupe);
  if (affectations->Contenu(affectation)->NumeroGroupeUtilisateurs == AGroupe) return true;
  return AppelerService("Changement de groupe d'un utilisateur",
                        [&](IServiceAffectationUtilisateur& s) { s.ModifierGroupe(affectation, AGroupe); });
}

bool SupprimerAffectation(uint32_t AAffectation) {
  return AppelerService("Suppression d'une affectation",
                        [&](IServiceAffectationUtilisateur& s) { s.Supprimer(AAffectation); });
}

int32_t RemplirSelectionUtilisateurs(TXiSelec& ATable, uint32_t AGroupe, uint32_t AServeurDonnees) {
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  if (!utilisateurs || !groupes || !affectations) return 0;
  const bool administrateurs = groupes->EstAdministrateur(AGroupe);
  int32_t nombre = 0;
  for (uint32_t numero : *utilisateurs) {
    const TypeUtilisateur* u = utilisateurs->Contenu(numero);
    if (!u) continue;
    if (administrateurs && !u->AdminPotentiel) continue;
    if (numero == utilisateurs->NumeroSuperviseur() || numero == utilisateurs->NumeroInvite()) continue;
    if (affectations->AffectationDe(numero, AServeurDonnees) != 0) continue;
    TypeSelec s;
    s.NoElement = u->Ident;
    s.NoTri = static_cast<uint32_t>(utilisateurs->IndexLogin->RangDeNumero(numero));
    ATable.Creer(s);
    ++nombre;
  }
  return nombre;
}

TPositionEcran PlacerEcranSelection(const TRectControle& AReference, TPositionEcran AActuel, int32_t AW, int32_t AH,
                                    int32_t ALargeurEcran, int32_t AHauteurEcran) {
  TPositionEcran p = AActuel;
  const TPositionEcran centre{(ALargeurEcran - AW) / 2, (AHauteurEcran - AH) / 2};
  if (AReference.Top > 0) {
    p.Top = AReference.Top - 12;
    if (p.Top + AH > AHauteurEcran) p = centre;
  }
  if (AReference.Left != 0) {
    if (AReference.Right + AW < ALargeurEcran)
      p.Left = AReference.Right;
    else if (AReference.Left - AW <= 0)
      p.Left = centre.Left;
    else
      p.Left = AReference.Left - AW;
  }
  return p;
}

}  // namespace korvo
