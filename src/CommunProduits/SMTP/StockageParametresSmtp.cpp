#include "CommunProduits/SMTP/StockageParametresSmtp.h"

#include <charconv>
#include <optional>

#include "CommunProduits/SMTP/ClientSmtp.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "platform/RegistrePlateforme.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

namespace {

using plateforme::TRacineRegistre;
using plateforme::TResultatRegistre;

constexpr TRacineRegistre kUtilisateur = TRacineRegistre::UtilisateurCourant;

std::string_view SansSeparateurInitial(std::string_view cle) {
  while (!cle.empty() && cle.front() == '\\') cle.remove_prefix(1);
  return cle;
}

// The values of one key, read one by one.
class TLecteurCle {
 public:
  explicit TLecteurCle(std::string_view cle) : FCle(SansSeparateurInitial(cle)) {}

  std::optional<std::string> Chaine(std::string_view nom) const {
    std::string v;
    if (plateforme::LireValeurRegistre(kUtilisateur, FCle, nom, v) != TResultatRegistre::Ok) return std::nullopt;
    return v;
  }
  // Absent or not a decimal number: nothing.
  std::optional<int64_t> Entier(std::string_view nom) const {
    const auto v = Chaine(nom);
    if (!v) return std::nullopt;
    int64_t n = 0;
    const char* fin = v->data() + v->size();
    const auto [p, ec] = std::from_chars(v->data(), fin, n);
    if (ec != std::errc() || p != fin) return std::nullopt;
    return n;
  }
  std::optional<bool> Booleen(std::string_view nom) const {
    const auto v = Entier(nom);
    if (!v) return std::nullopt;
    return *v != 0;
  }
  // Absent or not hexadecimal: nothing.
  std::optional<std::vector<uint8_t>> Octets(std::string_view nom) const {
    const auto v = Chaine(nom);
    if (!v || v->size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> octets(v->size() / 2);
    for (size_t i = 0; i < octets.size(); ++i) {
      const int h = ValeurChiffreHexa((*v)[2 * i]), l = ValeurChiffreHexa((*v)[2 * i + 1]);
      if (h < 0 || l < 0) return std::nullopt;
      octets[i] = static_cast<uint8_t>(h * 16 + l);
    }
    return octets;
  }

 private:
  std::string FCle;
};

std::string EnHexa(const std::vector<uint8_t>& octets) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(octets.size() * 2);
  for (uint8_t o : octets) {
    r += kHexa[o >> 4];
    r += kHexa[o & 15];
  }
  return r;
}

// The password as stored: sealed kept, reversible sealed at once (kept as it is when the installation key cannot
// be had: the next write seals it or fails); any other form is no password and asks for confirmation.
void LireMotDePasse(const TLecteurCle& cle, TypeParametresSmtp& p) {
  if (const auto octets = cle.Octets("MotDePasseChiffre")) {
    TypeMotDePasseChiffre m;
    m.FValeurChiffree = *octets;
    if (!m.FormeValide() || m.EstVerificateur()) {
      p.MotDePasse.Vider();
      p.Confirmes = false;
      return;
    }
    try {
      // A value sealed under another installation key cannot be opened: no password, to be confirmed again.
      (void)m.ValeurEnClair();
    } catch (const Exception& e) {
      IgnorerException(e, "mot de passe SMTP illisible");
      p.MotDePasse.Vider();
      p.Confirmes = false;
      return;
    }
    try {
      p.MotDePasse = m.VersScelle();
    } catch (const Exception& e) {
      IgnorerException(e, "mot de passe SMTP scellé à la prochaine écriture");
      p.MotDePasse = m;
    }
    return;
  }
  p.Confirmes = false;
  const auto ancien = cle.Octets("MotDePasseCrypte");
  if (!ancien || ancien->empty()) return;
  p.MotDePasse.AffecterScelle(DechiffrerEnChaineUnicode(ancien->data(), ancien->size()));
}

void LireIdentifiant(const TLecteurCle& cle, TypeParametresSmtp& p) {
  if (const auto octets = cle.Octets("IdentifiantChiffre")) {
    p.Identifiant.DepuisOctets(*octets, 0);
    return;
  }
  p.Confirmes = false;
  p.Identifiant.Affecter(cle.Chaine("Identifiant").value_or(std::string()));
}

// The program's own key; false when it is missing or a value marked always is missing or unreadable.
bool LireClePrincipale(TypeParametresSmtp& p) {
  const TLecteurCle cle(kCleParametresSmtp);
  const auto port = cle.Entier("PortIpServeur");
  const auto avecAuthentification = cle.Booleen("AvecAuthentification");
  if (!port || *port < 0 || *port > 65535 || !avecAuthentification) return false;
  p = TypeParametresSmtp();
  p.Confirmes = true;
  p.NomServeur = cle.Chaine("NomServeur").value_or(std::string());
  p.PortTcpServeur = static_cast<uint16_t>(*port);
  p.NomExpediteur = cle.Chaine("NomExpediteur").value_or(std::string());
  p.AdresseExpediteur = cle.Chaine("AdresseExpediteur").value_or(std::string());
  p.AdresseReponse = cle.Chaine("AdresseReponse").value_or(std::string());
  p.ConserverUneCopie = cle.Booleen("ConserverUneCopie").value_or(p.ConserverUneCopie);
  p.AdresseDesCopies = cle.Chaine("AdresseDesCopies").value_or(p.AdresseDesCopies);
  p.TousEnCopieCachee = cle.Booleen("TousEnCopieCachee").value_or(p.TousEnCopieCachee);
  p.AvecAuthentification = *avecAuthentification;
  LireIdentifiant(cle, p);
  LireMotDePasse(cle, p);
  p.TLSImplicite = cle.Booleen("TLSImplicite").value_or(p.TLSImplicite);
  p.IgnorerStartTls = cle.Booleen("IgnorerStartTls").value_or(p.IgnorerStartTls);
  if (const auto delai = cle.Entier("TimeOut"); delai && *delai >= 0 && *delai <= UINT32_MAX)
    p.TimeOut = static_cast<uint32_t>(*delai);
  return true;
}

void Ecrire(std::string_view nom, std::string_view valeur) {
  std::string erreur;
  if (plateforme::EcrireValeurRegistre(kUtilisateur, SansSeparateurInitial(kCleParametresSmtp), nom, valeur, &erreur) !=
      TResultatRegistre::Ok)
    throw EInOutError(erreur);
}

void Ecrire(std::string_view nom, const char* valeur) { Ecrire(nom, std::string_view(valeur)); }

void Ecrire(std::string_view nom, int64_t valeur) { Ecrire(nom, std::to_string(valeur)); }

}  // namespace

void LireParametresSmtp(TypeParametresSmtp& AParametres) {
  TypeParametresSmtp p;
  bool lus = false;
  try {
    lus = LireClePrincipale(p);
  } catch (const Exception& e) {
    IgnorerException(e, "paramètres SMTP illisibles : valeurs par défaut");
  }
  // The other sources of the workstation (the accounts of other mail programs) do not exist on this system.
  if (!lus) p = TypeParametresSmtp();
  p.Identifiant.SetModeComparaison(0);
  AParametres = std::move(p);
}

void EcrireParametresSmtp(const TypeParametresSmtp& AParametres) {
  const TypeParametresSmtp& p = AParametres;
  Ecrire("NomServeur", p.NomServeur);
  Ecrire("PortIpServeur", p.PortTcpServeur);
  Ecrire("NomExpediteur", p.NomExpediteur);
  Ecrire("AdresseExpediteur", p.AdresseExpediteur);
  Ecrire("AdresseReponse", p.AdresseReponse);
  Ecrire("ConserverUneCopie", p.ConserverUneCopie ? 1 : 0);
  Ecrire("AdresseDesCopies", p.AdresseDesCopies);
  Ecrire("TousEnCopieCachee", p.TousEnCopieCachee ? 1 : 0);
  Ecrire("AvecAuthentification", p.AvecAuthentification ? 1 : 0);
  Ecrire("IdentifiantChiffre", EnHexa(p.Identifiant.ValeurChiffree()));
  Ecrire("MotDePasseChiffre", EnHexa(p.MotDePasse.VersScelle().FValeurChiffree));
  Ecrire("TLSImplicite", p.TLSImplicite ? 1 : 0);
  Ecrire("IgnorerStartTls", p.IgnorerStartTls ? 1 : 0);
  Ecrire("TimeOut", static_cast<int64_t>(p.TimeOut));
  // The older reversible password, now sealed in "MotDePasseChiffre", is blanked out of the file.
  if (const auto ancien = TLecteurCle(kCleParametresSmtp).Chaine("MotDePasseCrypte"); ancien && !ancien->empty())
    Ecrire("MotDePasseCrypte", "");
}

void ObtenirParametresSmtp(TypeParametresSmtp& AParametres) {
  LireParametresSmtp(AParametres);
  if (!AParametres.SontIncomplets()) return;
  const std::string message = LireChaine(ClientSmtp_RS_ParametresIncomplets);
  const TRef<IDemandeParametresInternet> demande = GetDemandeParametresInternet();
  if (!demande) {
    JournaliserEchec("Application", LireChaine(StockageParametresSmtp_RS_ObtentionParametres), message,
                     TGraviteEchec::Avertissement);
    throw EAbort(message);
  }
  TypeParametresSmtp p = AParametres;
  if (!demande->EditerParametres(p, nullptr, true) || p.SontIncomplets()) throw EAbort(message);
  EcrireParametresSmtp(p);
  AParametres = std::move(p);
}

TypeParametresProxy LireParametresProxy() {
  try {
    {
      const TLecteurCle cle(kCleParametresSmtp);
      if (const auto utiliser = cle.Booleen("UtiliserProxy")) {
        TypeParametresProxy p;
        p.UtiliserProxy = *utiliser;
        p.NomProxy = cle.Chaine("NomProxy").value_or(std::string());
        const auto port = cle.Entier("PortIpProxy").value_or(0);
        p.PortTcpProxy = port >= 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0;
        return p;
      }
    }
    const TLecteurCle cle(kCleParametresInternet);
    if (const auto utiliser = cle.Booleen("UtiliserProxy")) {
      TypeParametresProxy p;
      p.UtiliserProxy = *utiliser;
      p.NomProxy = cle.Chaine("ServeurProxy").value_or(std::string());
      const auto port = cle.Entier("PortProxy").value_or(0);
      p.PortTcpProxy = port >= 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0;
      return p;
    }
  } catch (const Exception& e) {
    IgnorerException(e, "proxy des versions précédentes illisible");
  }
  return {};
}

void DeclarerProxyServiceProfilsMessagerie() { DeclarerProxyGenerique<IServiceProfilsMessagerie>(); }

TypeProfilMessagerie ProfilPourTransport(const TypeProfilMessagerie& AProfil) {
  TypeProfilMessagerie p = AProfil;
  if (p.Parametres.MotDePasse.EstVide() || p.Parametres.MotDePasse.Forme() == FMP_Reversible) return p;
  try {
    const std::string clair = p.Parametres.MotDePasse.ValeurEnClair();
    p.Parametres.MotDePasse.Affecter(clair);
  } catch (const Exception& e) {
    IgnorerException(e, "mot de passe de profil de messagerie illisible : vidé");
    p.Parametres.MotDePasse.Vider();
  }
  return p;
}

TArrayProfilMessagerie ProfilsRecus(TArrayProfilMessagerie AProfils) {
  for (TypeProfilMessagerie& p : AProfils) {
    TypeLoginChiffre& compte = p.Parametres.Identifiant;
    compte.DepuisOctets(compte.FValeurChiffree, compte.FModeComparaison);
  }
  return AProfils;
}

TRef<IServiceProfilsMessagerie> ServiceProfilsMessagerie() {
  DeclarerProxyServiceProfilsMessagerie();
  TListeProxiesServicesInvocables* liste = ListeProxiesDeLInterlocuteur(8);
  if (!liste || !liste->ProxyRecense(IServiceProfilsMessagerie::IID)) return {};
  return liste->GetService<IServiceProfilsMessagerie>();
}

TArrayProfilMessagerie ListeProfilsMessagerie() {
  try {
    if (const TRef<IServiceProfilsMessagerie> service = ServiceProfilsMessagerie())
      return ProfilsRecus(service->RecupererListe());
  } catch (const Exception& e) {
    IgnorerException(e, "profils de messagerie indisponibles");
  }
  return {};
}

}  // namespace korvo
