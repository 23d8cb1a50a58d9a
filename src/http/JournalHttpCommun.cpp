#include "http/JournalHttpCommun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "http/EvenementConnexion.h"
#include "http/EvenementICS.h"
#include "http/FiltreFailleXSS.h"
#include "platform/SystemeFichiers.h"

namespace korvo {

namespace {

std::string DeuxChiffres(int32_t n) {
  char tampon[8];
  std::snprintf(tampon, sizeof tampon, "%02d", static_cast<int>(n % 100));
  return tampon;
}

// "hh:nn:ss".
std::string TexteHeure(TDateTime aDate) {
  int32_t h = 0, n = 0, s = 0, z = 0;
  DecoderHeure(aDate, h, n, s, z);
  return DeuxChiffres(h) + ":" + DeuxChiffres(n) + ":" + DeuxChiffres(s);
}

// "dd/mm/yyyy hh:nn:ss:zzz".
std::string TexteHorodatage(TDateTime aDate) {
  int32_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0, z = 0;
  DecoderDate(aDate, a, m, j);
  DecoderHeure(aDate, h, n, s, z);
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d %02d:%02d:%02d:%03d", static_cast<int>(j), static_cast<int>(m),
                static_cast<int>(a), static_cast<int>(h), static_cast<int>(n), static_cast<int>(s),
                static_cast<int>(z));
  return tampon;
}

// True when the file's last bytes are aFin.
bool FichierFinitPar(const std::string& aChemin, int64_t aTaille, const std::string& aFin) {
  if (aFin.empty() || aTaille < static_cast<int64_t>(aFin.size())) return false;
  std::ifstream f(aChemin, std::ios::binary);
  f.seekg(aTaille - static_cast<int64_t>(aFin.size()));
  std::string fin(aFin.size(), '\0');
  return f.read(fin.data(), static_cast<std::streamsize>(fin.size())) && fin == aFin;
}

// Writes all the bytes at the position; false on a failure or a short write.
bool EcrireA(int aFd, std::string_view aOctets, int64_t aPosition) {
  plateforme::ISystemeFichiers& systeme = plateforme::SystemeFichiers();
  while (!aOctets.empty()) {
    const ssize_t n = systeme.Ecrire(aFd, aOctets.data(), aOctets.size(), static_cast<off_t>(aPosition));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    aOctets.remove_prefix(static_cast<size_t>(n));
    aPosition += n;
  }
  return true;
}

// Appends aTexte to the journal's current file (aEntete first in an empty file). With a footer, the footer the file
// ends with is overwritten and written again after the text, so that the file stays whole after every entry. A
// failed write cuts the file back to where it was and puts the footer back: the entries already there are never
// damaged. Errors are swallowed.
void AjouterAuFichier(TCustomJournal& aJournal, const std::string& aEntete, const std::string& aTexte,
                      const std::string& aPied) {
  std::string chemin;
  try {
    // The folder made, the size cap applied and the file created as the journal base does it.
    TRef<IFormatter> formateur = aJournal.GetFormateur();
    auto* fichier = dynamic_cast<TFileStream*>(formateur->GetFlux());
    if (!fichier) return;
    chemin = fichier->Chemin();
  } catch (...) {
    return;
  }
  plateforme::ISystemeFichiers& systeme = plateforme::SystemeFichiers();
  const int fd = systeme.Ouvrir(chemin, O_WRONLY | O_CLOEXEC, 0);
  if (fd < 0) return;
  struct stat etat {};
  if (::fstat(fd, &etat) == 0) {
    const int64_t taille = etat.st_size;
    int64_t debut = taille;
    std::string octets = taille == 0 ? aEntete : std::string();
    // A file that does not end with the footer (cut short by a crash) is only appended to.
    if (FichierFinitPar(chemin, taille, aPied)) debut -= static_cast<int64_t>(aPied.size());
    octets += aTexte;
    octets += aPied;
    if (!EcrireA(fd, octets, debut) && systeme.Tronquer(fd, static_cast<off_t>(debut)) == 0 && debut < taille)
      EcrireA(fd, aPied, debut);
  }
  ::close(fd);
}

// The text with every character above 127 as ".".
std::string Ascii7(std::string_view aTexte) {
  std::string sortie;
  sortie.reserve(aTexte.size());
  for (unsigned char c : aTexte) {
    if (c < 0x80)
      sortie += static_cast<char>(c);
    else if ((c & 0xC0) != 0x80)
      sortie += '.';
  }
  return sortie;
}

// The body of the reply as text, the stream left where it was.
std::string CorpsReponse(IConnexionHttp* aConnexion) {
  TStream* flux = aConnexion->GetFluxContenu();
  if (!flux) return Ascii7(aConnexion->GetTexteReponse());
  const int64_t position = flux->GetPosition();
  std::string contenu;
  try {
    flux->Seek(0, TOrigineFlux::Debut);
    LireContenuFlux(*flux, contenu, TEncodage::UTF8());
  } catch (...) {
  }
  flux->Seek(position, TOrigineFlux::Debut);
  return Ascii7(contenu);
}

void AjouterAttribut(std::string& aEntree, const char* aNom, std::string_view aValeur) {
  aEntree += ' ';
  aEntree += aNom;
  aEntree += "=\"";
  aEntree += EncoderValeurAttributXml(aValeur);
  aEntree += '"';
}

}  // namespace

std::string TexteDateJournal(TDateTime aDate, bool aQuotidien) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(aDate, a, m, j);
  char tampon[16];
  if (aQuotidien)
    std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d", static_cast<int>(a), static_cast<int>(m),
                  static_cast<int>(j));
  else
    std::snprintf(tampon, sizeof tampon, "%04d-%02d", static_cast<int>(a), static_cast<int>(m));
  return tampon;
}

bool EstTexteDateJournal(std::string_view aTexte) {
  if (aTexte.size() != 7 && aTexte.size() != 10) return false;
  for (size_t i = 0; i < aTexte.size(); ++i) {
    const bool tiret = i == 4 || i == 7;
    if (tiret ? aTexte[i] != '-' : (aTexte[i] < '0' || aTexte[i] > '9')) return false;
  }
  const int mois = (aTexte[5] - '0') * 10 + (aTexte[6] - '0');
  if (mois < 1 || mois > 12) return false;
  if (aTexte.size() == 7) return true;
  const int jour = (aTexte[8] - '0') * 10 + (aTexte[9] - '0');
  const int annee = std::stoi(std::string(aTexte.substr(0, 4)));
  return jour >= 1 && jour <= JoursDansMois(annee, mois);
}

std::string EncoderValeurAttributXml(std::string_view aTexte) {
  std::string sortie;
  sortie.reserve(aTexte.size());
  for (size_t i = 0; i < aTexte.size();) {
    const auto c = static_cast<unsigned char>(aTexte[i]);
    if (c < 0x80) {
      switch (c) {
        case '&':
          sortie += "&amp;";
          break;
        case '<':
          sortie += "&lt;";
          break;
        case '>':
          sortie += "&gt;";
          break;
        case '"':
          sortie += "&quot;";
          break;
        case '\t':
          sortie += "&#9;";
          break;
        case '\n':
          sortie += "&#10;";
          break;
        case '\r':
          sortie += "&#13;";
          break;
        default:
          sortie += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
      }
      ++i;
      continue;
    }
    // A well-formed UTF-8 sequence of a character XML allows is copied; anything else is one "?" per byte.
    const size_t longueur = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    bool valide = longueur != 0 && c < 0xF5 && i + longueur <= aTexte.size();
    uint32_t point = longueur == 2 ? c & 0x1F : longueur == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; valide && k < longueur; ++k) {
      const auto suite = static_cast<unsigned char>(aTexte[i + k]);
      valide = (suite & 0xC0) == 0x80;
      point = (point << 6) | (suite & 0x3F);
    }
    valide = valide && !(longueur == 3 && point < 0x800) && !(longueur == 4 && (point < 0x10000 || point > 0x10FFFF)) &&
             !(point >= 0xD800 && point <= 0xDFFF) && point != 0xFFFE && point != 0xFFFF;
    if (valide) {
      sortie.append(aTexte.substr(i, longueur));
      i += longueur;
    } else {
      sortie += '?';
      ++i;
    }
  }
  return sortie;
}

// TJournalHttpCommun

TJournalHttpCommun::TJournalHttpCommun(std::string ANom, std::string APrefixeFichier, bool AAdministrable,
                                       int32_t ATailleMaxMo, bool AQuotidien, std::string ACheminModele)
    : TCustomJournal(std::move(ANom), std::move(ACheminModele), false, ATailleMaxMo, AAdministrable),
      FPrefixeFichier(std::move(APrefixeFichier)),
      FQuotidien(AQuotidien) {}

std::string TJournalHttpCommun::GetTypeMIME() { return "text/plain"; }

std::string TJournalHttpCommun::CheminFichierDate(TDateTime aDate) {
  return GetCheminFichier(FPrefixeFichier + TexteDateJournal(aDate, FQuotidien));
}

std::string TJournalHttpCommun::GetNomFichierCourant() { return CheminFichierDate(Maintenant()); }

std::string TJournalHttpCommun::GetPiedFichier() { return {}; }

void TJournalHttpCommun::EcrireEntree(const std::string& aTexte) {
  const std::string pied = GetPiedFichier();
  AjouterAuFichier(*this, GetEnteteFichier(), pied.empty() ? aTexte + "\r\n" : aTexte, pied);
}

// TJournalHttp

TJournalHttp::TJournalHttp(std::string ANom, std::string APrefixeFichier, bool AAdministrable, int32_t ATailleMaxMo,
                           bool AQuotidien, std::string ACheminModele)
    : TJournalHttpCommun(ANom, std::move(APrefixeFichier), AAdministrable, ATailleMaxMo, AQuotidien,
                         std::move(ACheminModele)),
      FEntete("<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet href=\"Journaux/" + ANom +
              ".xsl\" type=\"text/xsl\"?><" + ANom + ">"),
      FPied("</" + ANom + ">") {}

std::string TJournalHttp::GetTypeMIME() { return "text/xml"; }

std::string TJournalHttp::GetEnteteFichier() { return FEntete + "\r\n"; }

std::string TJournalHttp::GetPiedFichier() { return "\r\n" + FPied; }

// TJournalHttpEvenements

bool TJournalHttpEvenements::EstConcernePar(TEvenementHttp* aEvenement) {
  switch (aEvenement->Genre()) {
    case GEH_Activation:
    case GEH_ErreurActivation:
    case GEH_Desativation:
    case GEH_Reponse:
      return true;
    default:
      return false;
  }
}

std::string TJournalHttpEvenements::EntreeReponse(IConnexionHttp* aConnexion) {
  std::string entree = "<E";
  AjouterAttribut(entree, "H", TexteHeure(Maintenant()));
  AjouterAttribut(entree, "IP", aConnexion->GetAdresseIPClient());
  AjouterAttribut(entree, "M", TFiltreFailleXSS::AutoriserAlphabetique(aConnexion->GetNomVerbe(), "?"));
  TSuiviConnexionHttp* suivi = aConnexion->GetSuivi();
  if (!suivi || suivi->NomAppel.empty())
    AjouterAttribut(entree, "URI", TFiltreFailleXSS::FiltrerURIPourLog(aConnexion->GetUrl(), "?"));
  if (aConnexion->GetStatut() != 200) AjouterAttribut(entree, "S", std::to_string(aConnexion->GetStatut()));
  const std::string xForwardedFor = aConnexion->GetXForwardedFor();
  if (!xForwardedFor.empty())
    AjouterAttribut(entree, "X", TFiltreFailleXSS::FiltrerXForwardedForPourLog(xForwardedFor, "?"));
  if (suivi) {
    if (suivi->NumeroSession != 0) AjouterAttribut(entree, "NS", std::to_string(suivi->NumeroSession));
    if (suivi->NumeroOrdre != 0) AjouterAttribut(entree, "NO", std::to_string(suivi->NumeroOrdre));
    if (!suivi->NomAppel.empty()) AjouterAttribut(entree, "A", suivi->NomAppel);
    // Error texts come from anywhere (exception messages quoting client input): escaped like every value.
    if (!suivi->Erreur.empty()) AjouterAttribut(entree, "ERR", suivi->Erreur);
    if (!suivi->MessageException.empty()) AjouterAttribut(entree, "E", suivi->MessageException);
  }
  entree += " />";
  return entree;
}

void TJournalHttpEvenements::EnregistrerEvenement(TEvenementHttp* aEvenement) {
  if (aEvenement->Genre() != GEH_Reponse) return;
  auto* evenement = dynamic_cast<TEvenementConnexion*>(aEvenement);
  if (!evenement || !evenement->Connexion()) return;
  IConnexionHttp* connexion = evenement->Connexion();
  EcrireEntree(EntreeReponse(connexion));
  if (TSuiviConnexionHttp* suivi = connexion->GetSuivi()) suivi->Init();
}

std::string TJournalHttpEvenementsStats::GetFichierLogHier() { return CheminFichierDate(Maintenant() - 1); }

// TTraceHttpCommun

bool TTraceHttpCommun::EstConcernePar(TEvenementHttp* aEvenement) {
  const auto genre = aEvenement->Genre();
  return genre == GEH_EnteteRequete || genre == GEH_DonneesRequete || genre == GEH_Reponse;
}

void TTraceHttpCommun::EnregistrerEvenement(TEvenementHttp* aEvenement) {
  auto* evenement = dynamic_cast<TEvenementConnexion*>(aEvenement);
  if (!evenement || !evenement->Connexion()) return;
  IConnexionHttp* connexion = evenement->Connexion();
  if (EgalesSansCasse(connexion->GetUrl(), "Trace")) return;
  const std::string numero = std::to_string(connexion->GetNumero());
  switch (aEvenement->Genre()) {
    case GEH_EnteteRequete: {
      EcrireEntree(TexteHeure(Maintenant()) + " (#" + numero + "), " + std::string(49, '<'));
      std::string ligne = connexion->GetNomVerbe() + " " + connexion->GetCheminUrl();
      const std::string requete = connexion->GetParametresUrl();
      if (!requete.empty()) ligne += requete.front() == '?' ? requete : "?" + requete;
      EcrireEntree(ligne + " " + connexion->GetVersionHttp());
      const std::string reservee = connexion->GetChaineReservee();
      if (!reservee.empty()) EcrireEntree(reservee);
      break;
    }
    case GEH_DonneesRequete: {
      auto* donnees = dynamic_cast<TReceptionDonneesRequeteHttp*>(aEvenement);
      if (!donnees) return;
      std::string texte;
      texte.reserve(donnees->PostedDataBuffer().size());
      for (uint8_t octet : donnees->PostedDataBuffer()) texte += octet < 128 ? static_cast<char>(octet) : '.';
      EcrireEntree(texte);
      break;
    }
    case GEH_Reponse: {
      EcrireEntree(TexteHeure(Maintenant()) + " (#" + numero + "), " + std::string(49, '>'));
      if (auto* reponse = dynamic_cast<TEnvoiReponseHttp*>(aEvenement); reponse && !reponse->Entete().empty())
        EcrireEntree(reponse->Entete());
      EcrireEntree(CorpsReponse(connexion));
      break;
    }
    default:
      break;
  }
}

// TTraceHttpICS

bool TTraceHttpICS::EstConcernePar(TEvenementHttp* aEvenement) { return aEvenement->Genre() == GEH_LogICS; }

void TTraceHttpICS::EnregistrerEvenement(TEvenementHttp* aEvenement) {
  if (auto* evenement = dynamic_cast<TEvenementICS*>(aEvenement))
    EcrireEntree(TexteHeure(Maintenant()) + " : " + evenement->GetMessage());
}

// TJournalHttpPeriodiqueSimple

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(std::string ANom, bool AAdministrable, int32_t ATailleMaxMo,
                                                           bool ANoterActivation, bool AHorodater, bool AQuotidien,
                                                           std::string ACheminModele)
    : TCustomJournal(std::move(ANom), std::move(ACheminModele), false, ATailleMaxMo, AAdministrable),
      FNoterActivation(ANoterActivation),
      FHorodater(AHorodater),
      FQuotidien(AQuotidien) {}

void TJournalHttpPeriodiqueSimple::SetActif(bool aActif) {
  const bool change = aActif != GetActif();
  if (change && FNoterActivation && !aActif) EcrireEntree("Trace désactivée");
  TCustomJournal::SetActif(aActif);
  if (change && FNoterActivation && aActif) EcrireEntree("Trace activée");
}

std::string TJournalHttpPeriodiqueSimple::GetTypeMIME() { return "text/plain"; }

std::string TJournalHttpPeriodiqueSimple::CheminFichierDate(TDateTime aDate) {
  return GetCheminFichier(TexteDateJournal(aDate, FQuotidien));
}

std::string TJournalHttpPeriodiqueSimple::GetNomFichierCourant() { return CheminFichierDate(Maintenant()); }

void TJournalHttpPeriodiqueSimple::EcrireEntree(const std::string& aTexte) {
  const std::string indentation(static_cast<size_t>(FIndentation), ' ');
  const std::string ligne =
      FHorodater ? TexteHorodatage(Maintenant()) + " : " + indentation + aTexte : indentation + aTexte;
  AjouterAuFichier(*this, GetEnteteFichier(), ligne + "\r\n", {});
}

std::string TJournalHttpPeriodiqueSimpleStats::GetFichierLogHier() { return CheminFichierDate(Maintenant() - 1); }

}  // namespace korvo
