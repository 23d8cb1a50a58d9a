#include "serialisation/XmlUtilitaire.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <unicode/utf8.h>

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Fichiers/KvDirectory.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

KORVO_RS(XmlUtilitaire, DonneeNonEnregistree, "Données XML %s non enregistrées");

namespace {
TNoeudXml Suivant(TNoeudXml depuis, std::string_view nom) {
  for (TNoeudXml n = depuis; n; n = n.Suivant())
    if (n.Nom() == nom) return n;
  return {};
}
TNoeudXml Enfant(TNoeudXml pere, std::string_view nom) {
  return pere ? Suivant(pere.PremierEnfant(), nom) : TNoeudXml();
}
TNoeudXml Cible(TNoeudXml pere, std::string_view nom) { return nom.empty() ? pere : Enfant(pere, nom); }
// What THttpChaine::SupprimerCaracteresInterditsXml takes out: a text without any is kept as it is, uncopied.
bool CaractereInterditXml(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u < 32 && c != '\t' && c != '\n' && c != '\r') || u == 127;
}
bool TexteAdmis(std::string_view texte) { return std::none_of(texte.begin(), texte.end(), CaractereInterditXml); }
}  // namespace

TNoeudXml TXmlUtilitaire::GetFirst(TNoeudXml& courant, TNoeudXml noeud, std::string_view nom) {
  courant = Enfant(noeud, nom);
  return courant;
}

TNoeudXml TXmlUtilitaire::GetNext(TNoeudXml& courant, TNoeudXml, std::string_view nom) {
  courant = courant ? Suivant(courant.Suivant(), nom) : TNoeudXml();
  return courant;
}

uint32_t TXmlUtilitaire::GetNbrNoeuds(TNoeudXml noeud, std::string_view nom) {
  uint32_t n = 0;
  if (!noeud) return 0;
  for (TNoeudXml c = noeud.PremierEnfant(); c; c = c.Suivant())
    if (nom.empty() || c.Nom() == nom) ++n;
  return n;
}

bool TXmlUtilitaire::Existe(TNoeudXml noeud, std::string_view nom) {
  return nom.empty() ? static_cast<bool>(noeud) : static_cast<bool>(Enfant(noeud, nom));
}

bool TXmlUtilitaire::ExisteContenu(TNoeudXml noeud, std::string_view nom) {
  TNoeudXml n = Enfant(noeud, nom);
  return n && !n.Texte().empty();
}

bool TXmlUtilitaire::GetNoeud(TNoeudXml& resultat, TNoeudXml pere, std::string_view nom) {
  resultat = pere ? Cible(pere, nom) : TNoeudXml();
  return static_cast<bool>(resultat);
}

TNoeudXml TXmlUtilitaire::AjouterNoeud(TNoeudXml pere, std::string_view nom) {
  return pere.AjouterEnfant(pere.Document()->CreerElement(nom));
}

TNoeudXml TXmlUtilitaire::CreerNoeudTexte(TNoeudXml pere, std::string_view nom, std::string_view texte) {
  TNoeudXml e = AjouterNoeud(pere, nom);
  e.AjouterEnfant(pere.Document()->CreerTexte(TexteAdmis(texte) ? texte : std::string_view()));
  return e;
}

TNoeudXml TXmlUtilitaire::CreerNoeudCDATA(TNoeudXml pere, std::string_view nom, std::string_view texte) {
  TNoeudXml e = AjouterNoeud(pere, nom);
  const bool admis = TexteAdmis(texte) && texte.find("]]>") == std::string_view::npos;
  e.AjouterEnfant(pere.Document()->CreerCData(admis ? texte : std::string_view()));
  return e;
}

bool TXmlUtilitaire::AjouterAttribut(TNoeudXml pere, std::string_view nom, std::string_view nomAttribut,
                                     std::string_view attribut) {
  TNoeudXml n = Cible(pere, nom);
  if (!n.EstElement()) return false;
  n.SetAttribut(nomAttribut, attribut);
  return true;
}

bool TXmlUtilitaire::GetNoeudTexte(std::string& texte, TNoeudXml noeud, std::string_view nom) {
  TNoeudXml n = Enfant(noeud, nom);
  texte = n ? NormaliserFinsDeLigne(n.Texte()) : std::string();
  return static_cast<bool>(n);
}

bool TXmlUtilitaire::GetAttribut(std::string& attribut, TNoeudXml pere, std::string_view nom,
                                 std::string_view nomAttribut) {
  attribut.clear();
  try {
    TNoeudXml n = Cible(pere, nom);
    auto v = n.Attribut(nomAttribut);
    if (!v) return false;
    attribut = *v;
    return true;
  } catch (...) {
    return false;
  }
}

bool TXmlUtilitaire::GetCardinalAttribut(uint32_t& attribut, TNoeudXml pere, std::string_view nom,
                                         std::string_view nomAttribut) {
  std::string texte;
  bool trouve = GetAttribut(texte, pere, nom, nomAttribut);
  attribut = trouve ? THttpChaine::StringToCardinal(texte) : 0;
  return trouve;
}

bool TXmlUtilitaire::GetIntegerAttribut(int32_t& attribut, TNoeudXml pere, std::string_view nom,
                                        std::string_view nomAttribut) {
  std::string texte;
  bool trouve = GetAttribut(texte, pere, nom, nomAttribut);
  attribut = trouve ? THttpChaine::StringToInteger(texte) : 0;
  return trouve;
}

bool TXmlUtilitaire::GetBooleanAttribut(bool& attribut, TNoeudXml pere, std::string_view nom,
                                        std::string_view nomAttribut) {
  std::string texte;
  bool trouve = GetAttribut(texte, pere, nom, nomAttribut);
  attribut = trouve ? THttpChaine::StringToBoolean(texte) : true;
  return trouve;
}

void TXmlUtilitaire::DetruireNoeud(TNoeudXml noeud, std::string_view nom) {
  if (!nom.empty()) noeud = Enfant(noeud, nom);
  noeud.Retirer();
}

bool TXmlUtilitaire::ExisteNoeudsEnfants(TNoeudXml noeud) { return static_cast<bool>(noeud.PremierEnfant()); }

bool TXmlUtilitaire::EstTailleCorrecte(std::string& chaine, int32_t tailleMax, int32_t tailleMaxDefaut) {
  int32_t maximum = tailleMax == -1 ? tailleMaxDefaut : tailleMax;
  if (maximum == 0) return true;
  if (maximum < 0) {
    chaine.clear();
    return true;
  }
  // Cut after `maximum` characters, never inside one.
  int32_t i = 0, n = 0;
  const int32_t longueur = static_cast<int32_t>(chaine.size());
  while (i < longueur && n < maximum) {
    U8_FWD_1(reinterpret_cast<const uint8_t*>(chaine.data()), i, longueur);
    ++n;
  }
  chaine.resize(static_cast<size_t>(i));
  return true;
}

// TXmlUtilitaireDonnee

TXmlUtilitaireDonnee::TXmlUtilitaireDonnee(std::string_view chaine) {
  if (chaine.empty())
    FDocument = std::make_unique<TDocumentXml>();
  else if (TexteAdmis(chaine))
    FDocument = TDocumentXml::Charger(chaine);
  else
    FDocument = TDocumentXml::Charger(THttpChaine::SupprimerCaracteresInterditsXml(chaine));
  FRacine = FDocument->Racine();
}

TXmlUtilitaireDonnee::TXmlUtilitaireDonnee(const std::string& nomFichier, bool estDocumentXml) {
  FDocument = TFile::Exists(nomFichier) ? TDocumentXml::ChargerFichier(TPath::VersLocal(nomFichier))
                                        : std::make_unique<TDocumentXml>();
  if (estDocumentXml) FDocument->SetDeclaration(true, "UTF-8");
  FRacine = FDocument->Racine();
}

bool TXmlUtilitaireDonnee::GetRacine(TNoeudXml& racine) const {
  racine = FDocument->Racine();
  return !racine;
}

TNoeudXml TXmlUtilitaireDonnee::CreerRacine(std::string_view nom) {
  FRacine = FDocument->CreerElement(nom);
  FDocument->SetRacine(FRacine);
  return FRacine;
}

std::string TXmlUtilitaireDonnee::NoeudToStr(std::string_view nomNoeud) const {
  TNoeudXml racine = FDocument->Racine();
  TNoeudXml enfant = Enfant(racine, nomNoeud);
  if (!racine || !enfant) return {};
  TDocumentXml temporaire;
  TNoeudXml r = temporaire.CreerElement("Racine");
  temporaire.SetRacine(r);
  r.AjouterEnfant(temporaire.Importer(enfant, true));
  const std::string texte = temporaire.Xml();
  const size_t fin1 = texte.find('\n');
  if (fin1 == std::string::npos || fin1 + 1 >= texte.size()) return {};
  const size_t fin2 = texte.find('\n', fin1 + 1);
  std::string ligne = texte.substr(fin1 + 1, fin2 == std::string::npos ? std::string::npos : fin2 - fin1 - 1);
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  for (std::string_view balise : {std::string_view("<racine>"), std::string_view("</racine>")}) {
    for (size_t p = 0; p + balise.size() <= ligne.size();) {
      if (CommenceParSansCasseAscii(std::string_view(ligne).substr(p), balise))
        ligne.erase(p, balise.size());
      else
        ++p;
    }
  }
  return ligne;
}

void TXmlUtilitaireDonnee::Sauver(const std::string& chemin) const {
  try {
    TNoeudXml racine = FDocument->Racine();
    if (!racine) return;
    TRef<IInformationApplication> info = GetInformationApplication();
    if (!info) return;
    const std::string dossier = TPath::VersLocal(info->GetRepertoireDonnees() + chemin);
    if (!TDirectory::CreateDirectory(dossier)) return;
    FDocument->Sauver(dossier + racine.Nom() + ".xml");
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", Format(XmlUtilitaire_RS_DonneeNonEnregistree, {chemin}));
  }
}

}  // namespace korvo
