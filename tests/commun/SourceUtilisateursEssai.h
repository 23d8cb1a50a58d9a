// A user base for the login tests, fuzz target and benchmarks: users with a clear password, their rights and
// assignment. Every password check runs `Cout` first (on the worker that runs it), standing for a verifier's cost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"

namespace korvo::tests {

class TSourceUtilisateursEssai : public TObjetInterfacable, public virtual ISourceUtilisateurs {
  KORVO_CLASSE(TSourceUtilisateursEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISourceUtilisateurs)
 public:
  struct TUtilisateur {
    TypeUtilisateurConnexion Fiche;
    std::string MotDePasse;
    TypeStatutConnection Statut = AutoriseModif;
    bool Administrateur = false;
    bool Affecte = true;
    bool ConnexionPermise = true;
  };

  TSourceUtilisateursEssai() : TObjetInterfacable(true) {}

  // The user's article number (from 1).
  uint32_t Ajouter(TUtilisateur utilisateur) {
    Utilisateurs.push_back(std::move(utilisateur));
    return static_cast<uint32_t>(Utilisateurs.size());
  }
  // Supervisor "SPR" (password "secret"), "consult" (consultation, "lecture"), "errant" (no assignment,
  // "errant"), "modif" ("modif", modification rights), "ferme" (group not allowed to connect), guest "INV".
  static TRef<TSourceUtilisateursEssai> Standard() {
    TRef<TSourceUtilisateursEssai> s(CreerRef<TSourceUtilisateursEssai>());
    s->Ajouter({{101, GUC_SuperUtilisateur, "SPR"}, "secret", AutoriseModif, true});
    s->Ajouter({{102, GUC_Standard, "consult"}, "lecture", AutoriseConsult});
    s->Ajouter({{103, GUC_Standard, "errant"}, "errant", AutoriseModif, false, false});
    s->Ajouter({{104, GUC_Standard, "modif"}, "modif", AutoriseModif});
    s->Ajouter({{105, GUC_Standard, "ferme"}, "ferme", AutoriseModif, false, true, false});
    s->Ajouter({{106, GUC_Invite, "INV"}, "", AutoriseConsult});
    return s;
  }

  uint32_t NumeroDeLogin(const std::string& login) override {
    for (size_t i = 0; i < Utilisateurs.size(); ++i)
      if (Utilisateurs[i].Fiche.Login == login) return static_cast<uint32_t>(i + 1);
    return 0;
  }
  uint32_t NumeroDIdent(uint32_t ident) override {
    for (size_t i = 0; i < Utilisateurs.size(); ++i)
      if (Utilisateurs[i].Fiche.Ident == ident) return static_cast<uint32_t>(i + 1);
    return 0;
  }
  bool LireUtilisateur(uint32_t numero, TypeUtilisateurConnexion& utilisateur) override {
    if (numero == 0 || numero > Utilisateurs.size()) return false;
    utilisateur = Utilisateurs[numero - 1].Fiche;
    return true;
  }
  uint32_t NumeroSuperUtilisateur() override { return NumeroDeGenre(GUC_SuperUtilisateur); }
  uint32_t NumeroInvite() override { return NumeroDeGenre(GUC_Invite); }
  TypeStatutConnection StatutAutorise(uint32_t numero) override { return Lire(numero).Statut; }
  bool EstAdministrateur(uint32_t numero) override { return Lire(numero).Administrateur; }
  bool EstAffecte(uint32_t numero) override { return Lire(numero).Affecte; }
  bool ConnexionAutorisee(uint32_t numero) override { return Lire(numero).ConnexionPermise; }
  std::function<bool()> PreparerVerification(uint32_t numero, const TypeCredentiel& motDePasse) override {
    const std::string attendu = numero != 0 && numero <= Utilisateurs.size() ? Utilisateurs[numero - 1].MotDePasse : "";
    std::string recu;
    if (motDePasse.Valeur.size() > 1 && motDePasse.Valeur[0] == 0)
      TryDechiffrerKorvoTexte(std::vector<uint8_t>(motDePasse.Valeur.begin() + 1, motDePasse.Valeur.end()), recu);
    if (numero != 0 && (attendu.empty() || recu.empty())) return {};
    ++Verifications;
    return [attendu, recu, cout = Cout, numero] {
      if (cout) cout();
      return numero != 0 && attendu == recu;
    };
  }

  std::vector<TUtilisateur> Utilisateurs;
  std::function<void()> Cout;
  int Verifications = 0;

 private:
  uint32_t NumeroDeGenre(uint8_t genre) {
    for (size_t i = 0; i < Utilisateurs.size(); ++i)
      if (Utilisateurs[i].Fiche.GenreUtilisateur == genre) return static_cast<uint32_t>(i + 1);
    return 0;
  }
  const TUtilisateur& Lire(uint32_t numero) {
    static const TUtilisateur kAucun{{}, {}, AutoriseConsult, false, false, false};
    return numero != 0 && numero <= Utilisateurs.size() ? Utilisateurs[numero - 1] : kAucun;
  }
};

}  // namespace korvo::tests
