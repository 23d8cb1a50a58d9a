#include "Controleur/ServiceProfilsMessagerie.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "platform/RemplacementFichier.h"
#include "serialisation/Erreur.h"

namespace korvo {

namespace {

constexpr std::string_view kEntete = "ZKPM 1";
constexpr size_t kNombreChamps = 16;
constexpr size_t kLongueurMaxNom = 100;

[[noreturn]] void Refuser(const std::string& texte) { throw EResultat(CreerErreur(texte)); }

// "-" for an empty text, else its bytes in hexadecimal.
std::string Champ(std::string_view texte) { return texte.empty() ? "-" : OctetsEnHexa(texte.data(), texte.size()); }

bool LireChamp(std::string_view champ, std::string& texte) {
  texte.clear();
  if (champ == "-") return true;
  if (champ.empty() || champ.size() % 2 != 0) return false;
  texte.resize(champ.size() / 2);
  return TryHexaEnOctets(champ, texte.data(), texte.size());
}

template <class N>
bool LireNombre(std::string_view champ, N& valeur) {
  const auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), valeur);
  return erreur == std::errc() && fin == champ.data() + champ.size();
}

bool LireBooleen(std::string_view champ, bool& valeur) {
  if (champ != "0" && champ != "1") return false;
  valeur = champ == "1";
  return true;
}

std::vector<std::string_view> Decouper(std::string_view ligne) {
  std::vector<std::string_view> champs;
  size_t debut = 0;
  while (debut <= ligne.size()) {
    const size_t fin = ligne.find(' ', debut);
    champs.push_back(ligne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
    if (champs.size() > kNombreChamps) break;
  }
  return champs;
}

bool LireLigne(std::string_view ligne, TypeProfilMessagerie& p) {
  const std::vector<std::string_view> c = Decouper(ligne);
  if (c.size() != kNombreChamps) return false;
  TypeParametresSmtp& s = p.Parametres;
  std::string login, motDePasse;
  if (!LireChamp(c[0], p.Identifiant) || !LireChamp(c[1], p.Nom) || !LireChamp(c[2], s.NomServeur) ||
      !LireNombre(c[3], s.PortTcpServeur) || !LireChamp(c[4], s.NomExpediteur) ||
      !LireChamp(c[5], s.AdresseExpediteur) || !LireChamp(c[6], s.AdresseReponse) ||
      !LireBooleen(c[7], s.ConserverUneCopie) || !LireChamp(c[8], s.AdresseDesCopies) ||
      !LireBooleen(c[9], s.TousEnCopieCachee) || !LireBooleen(c[10], s.AvecAuthentification) ||
      !LireChamp(c[11], login) || !LireChamp(c[12], motDePasse) || !LireBooleen(c[13], s.TLSImplicite) ||
      !LireBooleen(c[14], s.IgnorerStartTls) || !LireNombre(c[15], s.TimeOut))
    return false;
  if (p.Identifiant.empty() || p.Nom.empty()) return false;
  s.Confirmes = true;
  if (!login.empty() && !s.Identifiant.DepuisChaine(login)) return false;
  if (!motDePasse.empty() && (!s.MotDePasse.DepuisChaine(motDePasse) || s.MotDePasse.Forme() != FMP_Scelle))
    return false;
  return true;
}

void VerifierConnecte() {
  const TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  if (!u || u->GetStatut() == NonAutorise) Refuser(LireChaine(ServiceProfilsMessagerie_RS_NonConnecte));
}

void VerifierSuperUtilisateur() {
  const TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  if (!u || u->GetStatut() == NonAutorise || !u->EstSuperUtilisateur())
    Refuser(LireChaine(ServiceProfilsMessagerie_RS_SuperUtilisateurSeul));
}

}  // namespace

std::string EcrireFichierProfilsMessagerie(const TArrayProfilMessagerie& AProfils) {
  std::string texte(kEntete);
  texte += '\n';
  for (const TypeProfilMessagerie& p : AProfils) {
    const TypeParametresSmtp& s = p.Parametres;
    const auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    const std::string champs[kNombreChamps] = {
        Champ(p.Identifiant),
        Champ(p.Nom),
        Champ(s.NomServeur),
        std::to_string(s.PortTcpServeur),
        Champ(s.NomExpediteur),
        Champ(s.AdresseExpediteur),
        Champ(s.AdresseReponse),
        b(s.ConserverUneCopie),
        Champ(s.AdresseDesCopies),
        b(s.TousEnCopieCachee),
        b(s.AvecAuthentification),
        Champ(s.Identifiant.EstVide() ? std::string() : s.Identifiant.VersChaine()),
        Champ(s.MotDePasse.EstVide() ? std::string() : s.MotDePasse.VersChaine()),
        b(s.TLSImplicite),
        b(s.IgnorerStartTls),
        std::to_string(s.TimeOut)};
    for (size_t i = 0; i < kNombreChamps; ++i) {
      if (i) texte += ' ';
      texte += champs[i];
    }
    texte += '\n';
  }
  return texte;
}

TArrayProfilMessagerie LireFichierProfilsMessagerie(std::string_view ATexte, const std::string& ANomFichier) {
  TArrayProfilMessagerie profils;
  int32_t numero = 0;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find('\n', debut);
    if (fin == std::string_view::npos) fin = ATexte.size();
    const std::string_view ligne = ATexte.substr(debut, fin - debut);
    debut = fin + 1;
    ++numero;
    if (numero == 1) {
      if (ligne != kEntete) throw Exception(Format(ServiceProfilsMessagerie_RS_FichierIllisible, {ANomFichier, 1}));
      continue;
    }
    TypeProfilMessagerie p;
    if (!LireLigne(ligne, p))
      throw Exception(Format(ServiceProfilsMessagerie_RS_FichierIllisible, {ANomFichier, numero}));
    profils.push_back(std::move(p));
  }
  if (numero == 0) throw Exception(Format(ServiceProfilsMessagerie_RS_FichierIllisible, {ANomFichier, 1}));
  return profils;
}

TServiceProfilsMessagerie::TServiceProfilsMessagerie(std::filesystem::path AFichier)
    : TObjetInterfacable(true), FFichier(std::move(AFichier)) {}

TArrayProfilMessagerie TServiceProfilsMessagerie::Lire() const {
  std::error_code e;
  if (!std::filesystem::exists(FFichier, e)) return {};
  std::ifstream f(FFichier, std::ios::binary);
  if (!f) throw Exception(Format(ServiceProfilsMessagerie_RS_FichierIllisible, {FFichier.string(), 0}));
  const std::string texte{std::istreambuf_iterator<char>(f), {}};
  return LireFichierProfilsMessagerie(texte, FFichier.string());
}

void TServiceProfilsMessagerie::Ecrire(const TArrayProfilMessagerie& AProfils) {
  std::string erreur;
  if (!plateforme::RemplacerFichierAtomique(FFichier, EcrireFichierProfilsMessagerie(AProfils), &erreur))
    Refuser(Format(ServiceProfilsMessagerie_RS_EcritureImpossible, {FFichier.string(), erreur}));
}

TypeProfilMessagerie TServiceProfilsMessagerie::PourStockage(const TypeProfilMessagerie& AProfil) {
  TypeProfilMessagerie p = AProfil;
  TypeMotDePasseChiffre& m = p.Parametres.MotDePasse;
  if (!m.FormeValide() || m.EstVerificateur()) Refuser(LireChaine(ServiceProfilsMessagerie_RS_MotDePasseInvalide));
  if (!m.EstVide()) {
    try {
      m = m.VersScelle();
    } catch (const Exception&) {
      Refuser(LireChaine(ServiceProfilsMessagerie_RS_MotDePasseInvalide));
    }
  }
  p.Parametres.Confirmes = true;
  return p;
}

void TServiceProfilsMessagerie::VerifierNom(const TArrayProfilMessagerie& AProfils, const std::string& ANom,
                                            const std::string& AIdentifiantExclu) {
  if (ANom.empty()) Refuser(LireChaine(ServiceProfilsMessagerie_RS_NomVide));
  if (static_cast<size_t>(LongueurUtf16(ANom)) > kLongueurMaxNom)
    Refuser(LireChaine(ServiceProfilsMessagerie_RS_NomTropLong));
  for (const TypeProfilMessagerie& p : AProfils)
    if (p.Identifiant != AIdentifiantExclu && ComparerOrdinalUtf16(p.Nom, ANom) == 0)
      Refuser(LireChaine(ServiceProfilsMessagerie_RS_NomExistant));
}

TArrayProfilMessagerie TServiceProfilsMessagerie::RecupererListe() {
  VerifierConnecte();
  TArrayProfilMessagerie profils = Lire();
  for (TypeProfilMessagerie& p : profils) p = ProfilPourTransport(p);
  return profils;
}

void TServiceProfilsMessagerie::AjouterProfil(const TypeProfilMessagerie& AProfil) {
  VerifierSuperUtilisateur();
  TArrayProfilMessagerie profils = Lire();
  TypeProfilMessagerie p = PourStockage(AProfil);
  VerifierNom(profils, p.Nom, {});
  p.Identifiant = TGUID::Nouveau().EnChaine();
  profils.push_back(std::move(p));
  Ecrire(profils);
}

void TServiceProfilsMessagerie::ModifierProfil(const std::string& AIdentifiant, const TypeProfilMessagerie& AProfil) {
  VerifierSuperUtilisateur();
  TArrayProfilMessagerie profils = Lire();
  TypeProfilMessagerie p = PourStockage(AProfil);
  VerifierNom(profils, p.Nom, AIdentifiant);
  for (TypeProfilMessagerie& existant : profils)
    if (existant.Identifiant == AIdentifiant) {
      p.Identifiant = AIdentifiant;
      existant = std::move(p);
      Ecrire(profils);
      return;
    }
  Refuser(Format(ServiceProfilsMessagerie_RS_Inconnu, {AIdentifiant}));
}

void TServiceProfilsMessagerie::SupprimerProfil(const std::string& AIdentifiant) {
  VerifierSuperUtilisateur();
  TArrayProfilMessagerie profils = Lire();
  for (auto it = profils.begin(); it != profils.end(); ++it)
    if (it->Identifiant == AIdentifiant) {
      profils.erase(it);
      Ecrire(profils);
      return;
    }
  Refuser(Format(ServiceProfilsMessagerie_RS_Inconnu, {AIdentifiant}));
}

}  // namespace korvo
