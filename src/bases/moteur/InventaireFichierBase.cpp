#include "bases/moteur/InventaireFichierBase.h"

#include <cstring>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/FichierNetBase.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/MoteurBases.h"

namespace korvo {

namespace {

// Data blocks that are no tables.
bool EstBlocSpecial(const std::string& nom) { return nom == "PARAMBASE" || nom == "NOTIFICATIONS"; }

// A table's body starts with its article count; each article takes at least its 4-byte canary.
int64_t CompterArticles(const uint8_t* corps, int32_t taille) {
  if (taille < 4) return -1;
  int32_t n;
  std::memcpy(&n, corps, 4);
  return n >= 0 && n <= (taille - 4) / 4 ? n : -1;
}

}  // namespace

TInventaireFichierBase InventorierFichierBase(const uint8_t* octets, size_t taille) {
  InitialiserMoteurBases();
  TInventaireFichierBase inventaire;
  inventaire.Taille = static_cast<int64_t>(taille);
  TListeNetFormatterClassZK liste;
  TypeClasseNetFormatter classe = liste.ClassePourOctets(octets, taille, {});
  if (!classe) LeverErreurNet<EExceptionFormatFichierInconnu>(LireChaine(FichierNetBase_RS_FormatInconnu));
  inventaire.Format = std::string(classe->Nom());
  TMemoryStream flux;
  flux.SetSize(static_cast<int64_t>(taille));
  if (taille) std::memcpy(flux.Memory(), octets, taille);
  flux.SetPosition(0);
  std::unique_ptr<TNetFormatter> formateur = classe->Creer(&flux, nullptr);
  auto* net = dynamic_cast<TNetDatabaseFormatter*>(formateur.get());
  formateur->LireEnteteFichier();  // the multi-file format refuses here
  inventaire.EnteteFichier = net->EnteteFichier();
  inventaire.EnteteBase = net->EnteteBase();
  // The "PARAM" section ends where the formatter stands.
  {
    TInventaireSection param{"PARAM", {}, {}, 0, 0, -1};
    const int64_t fin = flux.GetPosition();
    int64_t debut =
        kTailleEnteteNetFichier + TypeEnteteNetBase::TailleStockee(inventaire.EnteteFichier.VersionFichier,
                                                                   inventaire.EnteteFichier.SousVersionFichier);
    param.Position = debut;
    param.Taille = static_cast<int32_t>(fin - debut - 9 - 4);
    inventaire.Sections.push_back(param);
  }
  while (true) {
    const int64_t position = flux.GetPosition();
    if (!formateur->DonneeSuivante()) break;
    TInventaireSection section{"DATA", {}, {}, position, 0, -1};
    formateur->LireString(section.Nom);
    formateur->LireString(section.Classe);
    formateur->LireLongInt(section.Taille);
    if (section.Taille < 0 || section.Taille > flux.Restant())
      LeverErreurNet<EExceptionLectureStream>(Format(NetDatabaseFormatter_RS_DifferenceTaille, {section.Nom}));
    if (!EstBlocSpecial(section.Nom))
      section.NombreArticles = CompterArticles(flux.Memory() + flux.GetPosition(), section.Taille);
    flux.Seek(section.Taille, TOrigineFlux::Courant);
    inventaire.Sections.push_back(section);
    net->CompterDonneeLue();
  }
  while (true) {
    if (!formateur->CommandeSuivante()) break;
    // Past the keyword (and, for the first command of a transaction, past its record's header).
    TInventaireSection section{"CMD", {}, {}, flux.GetPosition() - kTailleMotCleCommande, 0, -1};
    formateur->LireLongInt(section.Taille);
    // The command's class name comes first in its body.
    const int64_t corps = flux.GetPosition();
    formateur->SetAvecExceptions(false);
    // A body too short for a name leaves the class unnamed: the command is listed all the same.
    if (formateur->LireString(section.Classe) == -1) section.Classe.clear();
    formateur->SetAvecExceptions(true);
    flux.SetPosition(corps + section.Taille);
    inventaire.Sections.push_back(section);
  }
  inventaire.PositionFinIncomplete = net->PositionFinIncomplete();
  inventaire.PositionDommage = net->PositionDommage();
  return inventaire;
}

std::string DecrireInventaire(const TInventaireFichierBase& inv) {
  std::ostringstream s;
  const TypeNetVersion& v = inv.EnteteFichier.VersionBase;
  s << "Fichier : " << inv.Taille << " octets, format " << inv.Format << "\n";
  s << "En-tête fichier : signature 0x" << std::hex << inv.EnteteFichier.Signature << std::dec << ", version "
    << int(inv.EnteteFichier.VersionFichier) << "." << int(inv.EnteteFichier.SousVersionFichier) << ", base "
    << v.NomApplication.Texte() << " " << v.NoVersion << "." << v.NoSousVersion << "." << v.NoRelease << "."
    << v.NoSousRelease << "\n";
  s << "En-tête base : " << inv.EnteteBase.NombreNetDonnees << " données, flags 0x" << std::hex << inv.EnteteBase.Flags
    << std::dec << ", identifiant " << inv.EnteteBase.IdentifiantBase << "\n";
  int64_t commandes = 0;
  for (const TInventaireSection& sec : inv.Sections) {
    s << sec.MotCle << " @" << sec.Position << " : " << sec.Taille << " octets";
    if (!sec.Nom.empty()) s << ", " << sec.Nom;
    if (!sec.Classe.empty()) s << " (" << sec.Classe << ")";
    if (sec.NombreArticles >= 0) s << ", " << sec.NombreArticles << " articles";
    if (sec.MotCle == "CMD") {
      s << ", en attente";
      ++commandes;
    }
    s << "\n";
  }
  if (commandes > 0)
    s << "CMD : " << commandes
      << " commande(s) en attente : chacune est un changement validé, ajouté à la fin du fichier depuis sa dernière "
         "écriture complète ; la lecture les rejoue sur les blocs DATA, où la prochaine écriture complète les "
         "intègre\n";
  if (inv.PositionDommage >= 0)
    s << "Dommage : transaction ou commande illisible à l'octet " << inv.PositionDommage
      << ", suivie de transactions entières\n";
  if (inv.PositionFinIncomplete >= 0)
    s << "Fin incomplète ignorée : " << (inv.Taille - inv.PositionFinIncomplete) << " octets à partir de "
      << inv.PositionFinIncomplete << "\n";
  return s.str();
}

}  // namespace korvo
