#include "ServeurGraphique/Ecrans/ReglesGestionConflitsBase.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

using TLigne = TypeAffichageGestionConflitsBase;

int32_t Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

const std::string& NomGroupeSansProfil() {
  static const std::string nom(69, 'z');
  return nom;
}

bool EstGroupeSansProfil(const TLigne& ALigne) {
  return ALigne.Administre.Genre == Grp && ALigne.Administre.NumeroAdministre == 0;
}

TAffichageGestionConflitsBase::TAffichageGestionConflitsBase() {
  IndexAffichage = TIndex::Creer(this, TComparaisonXi<TLigne>::De([](const TLigne& a, const TLigne& b, int32_t) {
                                   if (const int32_t c = ComparerChaines(a.NomGroupe, b.NomGroupe, NORM_IGNORECASE))
                                     return c;
                                   return ComparerChaines(a.NomUtilisateur, b.NomUtilisateur, NORM_IGNORECASE);
                                 }),
                                 false);
  IndexAdministre = TIndex::Creer(this, TComparaisonXi<TLigne>::De([](const TLigne& a, const TLigne& b, int32_t) {
                                    if (const int32_t c = Comparer(a.Administre.Genre, b.Administre.Genre)) return c;
                                    return Comparer(a.Administre.NumeroAdministre, b.Administre.NumeroAdministre);
                                  }),
                                  true);
}

TAffichageGestionConflitsBase::~TAffichageGestionConflitsBase() = default;

void TAffichageGestionConflitsBase::Remplir(const std::vector<TCopieUtilisateurConflit>& AUtilisateurs,
                                            const std::vector<TCopieGroupeConflit>& AGroupes) {
  Vider();
  bool sansProfil = false;
  for (const TCopieUtilisateurConflit& u : AUtilisateurs) {
    if (u.ExisteSurReseau && u.Identifiant == kIdentifiantInvite) continue;
    TLigne l;
    l.Administre = {User, u.Numero};
    l.NomAdministre = l.NomUtilisateur = u.Libelle;
    if (u.UtilisateurParDefaut) {
      l.NomGroupe.clear();
    } else if (!u.NomGroupe.empty()) {
      l.NomGroupe = u.NomGroupe;
    } else {
      l.NomGroupe = NomGroupeSansProfil();
      if (!sansProfil) {
        sansProfil = true;
        TLigne g;
        g.Administre = {Grp, 0};
        g.NomAdministre = LireChaine(GestionConflitsBase_RS_SansProfil);
        g.NomGroupe = NomGroupeSansProfil();
        g.ExisteDansTableUtilisateur = true;
        Creer(g);
      }
    }
    l.ExisteDansTableUtilisateur = l.CocheReseau = u.ExisteSurReseau;
    l.CocheProprietaire = u.Proprietaire;
    l.CocheModifiant = u.Modifiant;
    Creer(l);
  }
  for (const TCopieGroupeConflit& g : AGroupes) {
    TLigne l;
    l.Administre = {Grp, g.Numero};
    l.NomAdministre = l.NomGroupe = g.Nom;
    l.CocheModifiant = g.Modifiant;
    l.ExisteDansTableUtilisateur = l.CocheReseau = g.ExisteSurReseau;
    Creer(l);
  }
}

const TypeAffichageGestionConflitsBase* TAffichageGestionConflitsBase::Ligne(int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(Nombre())) return nullptr;
  return Contenu(IndexAffichage->NumeroDeRang(ALigne + 1));
}

uint32_t TAffichageGestionConflitsBase::ChercherAdministre(const TypeAdministre& AAdministre) {
  TLigne cle;
  cle.Administre = AAdministre;
  return IndexAdministre->ChercherPremier(cle);
}

std::string HintGestionConflitsBase(const TLigne& ALigne, bool ATropLarge) {
  if (EstGroupeSansProfil(ALigne)) return LireChaine(GestionConflitsBase_RS_HintSansProfil);
  if (!ALigne.ExisteDansTableUtilisateur) return Format(GestionConflitsBase_RS_HintHorsReseau, {ALigne.NomAdministre});
  return ATropLarge ? ALigne.NomAdministre : std::string();
}

int32_t DerniereLigneExaminee(const std::vector<TLigne>& ASelection) {
  bool utilisateur = false, horsReseau = false;
  for (int32_t i = 0; i < static_cast<int32_t>(ASelection.size()); ++i) {
    utilisateur = utilisateur || ASelection[i].Administre.Genre == User;
    horsReseau = horsReseau || !ASelection[i].ExisteDansTableUtilisateur;
    if (utilisateur && horsReseau) return i;
  }
  return static_cast<int32_t>(ASelection.size()) - 1;
}

std::vector<TElementMenuConflit> ElementsMenuGestionConflitsBase(const std::vector<TLigne>& ASelection,
                                                                 bool APeutSupprimer) {
  bool utilisateur = false, horsReseau = false;
  const int32_t derniere = DerniereLigneExaminee(ASelection);
  for (int32_t i = 0; i <= derniere; ++i) {
    utilisateur = utilisateur || ASelection[i].Administre.Genre == User;
    horsReseau = horsReseau || !ASelection[i].ExisteDansTableUtilisateur;
  }
  const bool proprietaire = derniere >= 0 && ASelection[derniere].CocheProprietaire;
  const bool seulSurReseau = ASelection.size() == 1 && utilisateur && ASelection[0].ExisteDansTableUtilisateur;
  const bool transfert = utilisateur && proprietaire;
  return {
      {LireChaine(GestionConflitsBase_RS_Transferer), transfert, transfert},
      {LireChaine(GestionConflitsBase_RS_Supprimer), horsReseau, APeutSupprimer},
      {LireChaine(GestionConflitsBase_RS_ReinitialiserPreferences), utilisateur, !horsReseau},
      {LireChaine(GestionConflitsBase_RS_VoirPreferences), seulSurReseau, seulSurReseau},
      {LireChaine(GestionConflitsBase_RS_ReinitialiserImpression), utilisateur, !horsReseau},
      {LireChaine(GestionConflitsBase_RS_VoirImpression), seulSurReseau, seulSurReseau},
  };
}

std::vector<TCopieUtilisateurConflit> CandidatsRemplacement(const std::vector<TCopieUtilisateurConflit>& ACopies) {
  std::vector<TCopieUtilisateurConflit> candidats;
  for (const TCopieUtilisateurConflit& c : ACopies)
    if (c.ExisteSurReseau && c.Identifiant != kIdentifiantInvite) candidats.push_back(c);
  return candidats;
}

}  // namespace korvo
