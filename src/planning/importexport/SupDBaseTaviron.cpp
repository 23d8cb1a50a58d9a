#include "planning/importexport/SupDBaseTaviron.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>
#include <vector>

#include "CommunProduits/ImportExport/FichierDBase.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/importexport/SupDBase.h"
#include "planning/importexport/SupGroup.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"

namespace korvo {

KORVO_RS(SupDBaseTaviron, DescIdEleve, "Identifiant d'élève");
KORVO_RS(SupDBaseTaviron, DescIdGroupe, "Identifiant du groupe");
KORVO_RS(SupDBaseTaviron, DescEntreeGroupe, "Date d'entrée de l'élève dans le groupe");
KORVO_RS(SupDBaseTaviron, DescSortieGroupe, "Date de sortie de l'élève dans le groupe");
KORVO_RS(SupDBaseTaviron, DescIdClasse, "Identifiant de la classe");
KORVO_RS(SupDBaseTaviron, DescEntreeClasse, "Date d'entrée de l'élève dans la classe");
KORVO_RS(SupDBaseTaviron, DescSortieClasse, "Date de sortie de l'élève dans la classe");

int32_t DureeEnMinutes(const TBaseXiZK& ABase, int32_t APlaces) {
  if (APlaces < 1) return 0;
  const int32_t parHeure = ABase.ParametresTemps->PlacesParHeure();
  return parHeure > 0 ? APlaces * (60 / parHeure) : 0;
}

int32_t PlaceEnMinutes(const TBaseXiZK& ABase, int32_t APlace, int32_t ADebutJournee) {
  const TParametresTemps& temps = *ABase.ParametresTemps;
  if (APlace >= temps.NombrePlacesSemaine()) return -1;
  const int32_t parJour = temps.GetPlacesParJour();
  const int32_t parHeure = temps.PlacesParHeure();
  if (parJour <= 0 || parHeure <= 0 || APlace < 0) return -1;
  const int32_t jour = RequetesZK(ABase)->ParametresTemps->PlaceDansLaGrilleEnJourZK(APlace);
  return (jour - 1) * 1440 + ADebutJournee + (APlace % parJour) * (60 / parHeure);
}

int32_t CalculerDebutJournee(const TBaseXiZK& ABase) {
  const std::string horaire = ABase.ParametresLibelleHeure->GetHoraire(H_Debut, 0);
  int32_t nombres[2] = {0, 0};
  int32_t rang = -1;
  bool dansNombre = false;
  for (char c : horaire) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (!dansNombre) {
        if (++rang > 1) break;
        dansNombre = true;
      }
      nombres[rang] = nombres[rang] * 10 + (c - '0');
    } else {
      dansNombre = false;
    }
  }
  return nombres[0] * 60 + nombres[1];
}

std::string LibelleGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur:
      return "Professeur";
    case Groupe:
      return "Groupe";
    case Classe:
      return "Classe";
    case TD:
    case Option:
      return "PartieDivision";
    case Salle:
      return "Salle";
  }
  return "???";
}

namespace {

// One table in the making: its fields are declared in order, then its rows written.
class TTableTaviron {
 public:
  explicit TTableTaviron(const std::string& ANom) : FExport(CreerExportDBase(ANom)) {}
  TRef<IChampExportChaine> C(const std::string& ANom, int32_t ALongueur, const std::string& ADesc = {}) {
    return FExport->AjouterChampChaine(ANom, ALongueur, ADesc);
  }
  TRef<IChampExportNum> N(const std::string& ANom, int32_t ALongueur, const std::string& ADesc = {}) {
    return FExport->AjouterChampNum(ANom, ALongueur, ADesc, 0);
  }
  TRef<IChampExportDate> D(const std::string& ANom, const std::string& ADesc = {}) {
    return FExport->AjouterChampDate(ANom, 8, ADesc);
  }
  void Debuter() { FExport->DebuterEcriture(); }
  template <class F>
  void Ligne(F&& AEcrire) {
    FExport->NouvelEnregistrement();
    AEcrire();
    FExport->EcrireEnregistrement();
  }
  TRef<IFluxImportExport> Terminer() { return FExport->TerminerEcriture(); }

 private:
  TRef<IExportTable> FExport;
};

void Ecrire(const TRef<IChampExportChaine>& AChamp, const std::string& AValeur) { AChamp->SetChaine(AValeur, true); }
void Ecrire(const TRef<IChampExportNum>& AChamp, double AValeur) { AChamp->SetNombre(AValeur); }
void Ecrire(const TRef<IChampExportDate>& AChamp, TDateTime AValeur) { AChamp->SetDate(AValeur); }

template <class X>
uint32_t IdentDe(X* AXi, uint32_t ANumero) {
  if (!AXi || ANumero == 0) return 0;
  const auto* c = AXi->Contenu(ANumero);
  return c ? c->Ident : 0;
}

// The characters [ADebut, ADebut + ANombre) of a UTF-8 text (characters, not bytes).
std::string Caracteres(const std::string& ATexte, size_t ADebut, size_t ANombre) {
  size_t rang = 0, debut = ATexte.size(), fin = ATexte.size();
  for (size_t i = 0; i <= ATexte.size(); ++i) {
    if (i < ATexte.size() && (static_cast<unsigned char>(ATexte[i]) & 0xC0) == 0x80) continue;
    if (rang == ADebut) debut = i;
    if (rang == ADebut + ANombre) {
      fin = i;
      break;
    }
    ++rang;
  }
  return debut < fin ? ATexte.substr(debut, fin - debut) : std::string();
}

std::vector<uint32_t> RessourcesDuGenre(TBaseXiZK& B, TypeGenreRessource AGenre) {
  TypeRessource cle;
  cle.Genre = AGenre;
  std::vector<uint32_t> numeros;
  for (uint32_t n : B.XiRessource->IndexGenreNomCode->NumerosDeCle(cle, 1)) numeros.push_back(n);
  return numeros;
}

template <class I>
std::vector<uint32_t> Ordre(I* AIndex) {
  std::vector<uint32_t> numeros;
  for (uint32_t n : AIndex->Numeros()) numeros.push_back(n);
  return numeros;
}

// What every table builder reads.
struct TContexte {
  TBaseXiZK& B;
  TRequetesZK& R;
  int32_t DebutJournee = 0;
  TDateTime PremiereDate, DerniereDate;

  uint32_t IdentRessource(uint32_t ANumero) const { return IdentDe(B.XiRessource, ANumero); }
  std::string LibelleLieu(uint32_t ANumero) const {
    const TypeLieu* l = ANumero ? B.XiLieu->Contenu(ANumero) : nullptr;
    return l ? l->Libelle : std::string();
  }
  std::string NomPays(uint32_t ANumero) const {
    const TypePays* p = ANumero ? B.XiPays->Contenu(ANumero) : nullptr;
    return p ? p->Nom : std::string();
  }
  int32_t Effectif(uint32_t ARessource) const {
    TCacheEffectifCalcule* cache = CacheEffectifCalcule(B);
    return cache ? cache->EffectifRessourceSelonGestionEffectif(ARessource, DomaineAnneeComplete) : 0;
  }
};

TRef<IFluxImportExport> TableEtab(TContexte& X) {
  TTableTaviron t("VESK_ETAB.dbf");
  auto nom = t.C("NOM", 255), adr = t.C("ADR", 255), adr2 = t.C("ADR2", 255);
  auto genre = t.N("GENRE", 10);
  auto num = t.C("NUM", 8), cp = t.C("CP", 8), ville = t.C("VILLE", 30), sec = t.C("SEC", 20), fax = t.C("FAX", 20),
       noheberg = t.C("NOHEBERG", 12);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiEtablissement->IndexRang)) {
    const TypeEtablissement* e = X.B.XiEtablissement->Contenu(n);
    t.Ligne([&] {
      Ecrire(nom, e->Nom);
      Ecrire(adr, Caracteres(e->Adresse, 0, 40));
      Ecrire(adr2, Caracteres(e->Adresse, 40, 40));
      Ecrire(genre, IdentDe(X.B.XiGenreEtablissement, e->NumeroGenreEtablissement));
      Ecrire(num, e->NumeroRNE);
      Ecrire(cp, e->CP);
      Ecrire(ville, e->Ville);
      Ecrire(sec, e->TelSecretariat);
      Ecrire(fax, e->Fax);
      Ecrire(noheberg, e->NumeroHebergement);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableMatiere(TContexte& X) {
  TTableTaviron t("VESK_MATIERE.dbf");
  auto ident = t.N("IDENT", 10);
  auto code = t.C("CODE", 16), libelle = t.C("LIBELLE", 30), liblong = t.C("LIBLONG", 80);
  auto mh = t.N("MH", 10), mhhebdo = t.N("MHHEBDO", 10), couleur = t.N("COULEUR", 10);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiMatiere->IndexLibelleCode)) {
    const TypeMatiere* m = X.B.XiMatiere->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, m->Ident);
      Ecrire(code, m->CodeMatiere);
      Ecrire(libelle, m->Libelle);
      Ecrire(liblong, m->NomComplet);
      Ecrire(mh, DureeEnMinutes(X.B, m->MaxHeuresJour));
      Ecrire(mhhebdo, DureeEnMinutes(X.B, m->MaxHeuresHebdo));
      Ecrire(couleur, static_cast<double>(static_cast<int32_t>(m->CouleurMatiere)));
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableCivilite(TContexte& X) {
  TTableTaviron t("VESK_CIVILITE.dbf");
  auto ident = t.N("IDENT", 10);
  auto nom = t.C("NOM", 25);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiCivilite->IndexNom)) {
    const TypeCivilite* c = X.B.XiCivilite->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, c->Ident);
      Ecrire(nom, c->Nom);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableProfesseur(TContexte& X) {
  TTableTaviron t("VESK_PROFESSEUR.dbf");
  auto ident = t.N("IDENT", 10), civilite = t.N("CIVILITE", 10);
  auto nom = t.C("NOM", 50), prenom = t.C("PRENOM", 30);
  auto quotite = t.N("QUOTITE", 6), mh = t.N("MH", 10);
  auto statut = t.C("STATUT", 12), infos = t.C("INFOSPROF", 10);
  auto nboccur = t.N("NBOCCUR", 5);
  auto email = t.C("EMAIL", 255);
  auto datenais = t.D("DATENAIS");
  auto sms = t.N("ACCEPTESMS", 1);
  auto jf = t.C("JEUNEFILLE", 50);
  auto a1 = t.C("ADRESSE1", 60), a2 = t.C("ADRESSE2", 60), a3 = t.C("ADRESSE3", 60), a4 = t.C("ADRESSE4", 60);
  auto cp = t.C("CODEPOSTAL", 8);
  auto iville = t.N("IVILLE", 10);
  auto ville = t.C("VILLE", 30);
  auto ipays = t.N("IPAYS", 10);
  auto tel1 = t.C("NUMEROTEL1", 20), tel2 = t.C("NUMEROTEL2", 20), indicatif = t.C("INDICATIF", 10);
  t.Debuter();
  for (uint32_t n : RessourcesDuGenre(X.B, Professeur)) {
    const TypeRessource* r = X.B.XiRessource->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, r->Ident);
      Ecrire(civilite, IdentDe(X.B.XiCivilite, r->NumeroCivilite));
      Ecrire(nom, r->Nom);
      Ecrire(prenom, r->Prenom);
      Ecrire(quotite, r->QuotiteService);
      Ecrire(mh, DureeEnMinutes(X.B, r->MaxHeuresJour));
      if (const TypeStatutProfesseur* s = r->NumeroStatut ? X.B.XiStatutProfesseur->Contenu(r->NumeroStatut) : nullptr)
        Ecrire(statut, s->Nom);
      Ecrire(infos, r->InfosProfesseur);
      Ecrire(nboccur, 1);
      Ecrire(email, r->Email);
      Ecrire(datenais, r->InfoNaissance.Date);
      Ecrire(sms, r->AvecReceptionSMS ? 1 : 0);
      Ecrire(jf, r->NomJF);
      Ecrire(a1, r->Adresse.Adresse1);
      Ecrire(a2, r->Adresse.Adresse2);
      Ecrire(a3, r->Adresse.Adresse3);
      Ecrire(a4, r->Adresse.Adresse4);
      Ecrire(cp, r->Adresse.CodePostal);
      Ecrire(iville, IdentDe(X.B.XiLieu, r->Adresse.Ville));
      Ecrire(ville, X.LibelleLieu(r->Adresse.Ville));
      Ecrire(ipays, IdentDe(X.B.XiPays, r->Adresse.NumeroPays));
      Ecrire(tel1, r->Telephone.Fixe);
      Ecrire(tel2, r->Telephone.Portable.Numero);
      Ecrire(indicatif, r->Telephone.Portable.Indicatif);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableGroupe(TContexte& X) {
  TTableTaviron t("VESK_GROUPE.dbf");
  auto ident = t.N("IDENT", 10);
  auto nom = t.C("NOM", 50);
  auto effectif = t.N("EFFECTIF", 4);
  t.Debuter();
  for (uint32_t n : RessourcesDuGenre(X.B, Groupe)) {
    const TypeRessource* r = X.B.XiRessource->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, r->Ident);
      Ecrire(nom, r->Nom);
      Ecrire(effectif, X.Effectif(n));
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableClasse(TContexte& X) {
  TTableTaviron t("VESK_CLASSE.dbf");
  auto ident = t.N("IDENT", 10);
  auto nom = t.C("NOM", 50);
  auto effectif = t.N("EFFECTIF", 3), niveau = t.N("NIVEAUCP", 2), pp1 = t.N("PPRINCIP1", 10),
       pp2 = t.N("PPRINCIP2", 10), mh = t.N("MH", 10);
  t.Debuter();
  for (uint32_t n : RessourcesDuGenre(X.B, Classe)) {
    const TypeRessource* r = X.B.XiRessource->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, r->Ident);
      Ecrire(nom, r->Nom);
      Ecrire(effectif, X.Effectif(n));
      Ecrire(niveau, 0);
      Ecrire(pp1, 0);
      Ecrire(pp2, 0);
      Ecrire(mh, DureeEnMinutes(X.B, r->MaxHeuresJour));
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TablePartition(TContexte& X) {
  TTableTaviron t("VESK_PARTITION.dbf");
  auto ident = t.N("IDENT", 10);
  auto nom = t.C("NOM", 30);
  auto classe = t.N("CLASSE", 10);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiPartition->IndexClasseNom)) {
    const TypePartition* p = X.B.XiPartition->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, p->Ident);
      Ecrire(nom, p->Nom);
      Ecrire(classe, X.IdentRessource(p->NumeroClasse));
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TablePartie(TContexte& X) {
  TTableTaviron t("VESK_PARTIE.dbf");
  auto ident = t.N("IDENT", 10);
  auto nom = t.C("NOM", 50);
  auto effectif = t.N("EFFECTIF", 3), partition = t.N("PARTITION", 10);
  t.Debuter();
  for (TypeGenreRessource genre : {TD, Option}) {
    for (uint32_t n : RessourcesDuGenre(X.B, genre)) {
      const TypeRessource* r = X.B.XiRessource->Contenu(n);
      t.Ligne([&] {
        Ecrire(ident, r->Ident);
        Ecrire(nom, r->Nom);
        Ecrire(effectif, X.Effectif(n));
        Ecrire(partition, IdentDe(X.B.XiPartition, X.B.XiRelationRessourcePartition->GetPartitionDeRessource(n)));
      });
    }
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableSalle(TContexte& X) {
  TTableTaviron t("VESK_SALLE.dbf");
  auto ident = t.N("IDENT", 10);
  auto nom = t.C("NOM", 50);
  auto capacite = t.N("CAPACITE", 3), nboccur = t.N("NBOCCUR", 5);
  t.Debuter();
  for (uint32_t n : RessourcesDuGenre(X.B, Salle)) {
    const TypeRessource* r = X.B.XiRessource->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, r->Ident);
      Ecrire(nom, r->Nom);
      Ecrire(capacite, r->EffectifSaisi);
      Ecrire(nboccur, r->NombreSalles);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableRelationRessource(TContexte& X) {
  TTableTaviron t("VESK_RELATIONRESSOURCE.dbf");
  auto ident = t.N("IDENT", 10), r1 = t.N("RESSOURCE1", 10);
  auto g1 = t.C("GENRE1", 15);
  auto r2 = t.N("RESSOURCE2", 10);
  auto g2 = t.C("GENRE2", 15);
  auto partition = t.N("PARTITION", 10);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiRelationRessources->IndexRessource1Ressource2)) {
    const TypeRelationRessources* l = X.B.XiRelationRessources->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, l->Ident);
      Ecrire(r1, X.IdentRessource(l->NumeroRessource1));
      Ecrire(g1, LibelleGenreRessource(l->GenreRessource1));
      Ecrire(r2, X.IdentRessource(l->NumeroRessource2));
      Ecrire(g2, LibelleGenreRessource(l->GenreRessource2));
      Ecrire(partition,
             IdentDe(X.B.XiPartition, X.B.XiRelationRessourcePartition->GetPartitionDeRessource(l->NumeroRessource2)));
    });
  }
  return t.Terminer();
}

const char* TexteEtat(TypeEtatCours AEtat) {
  switch (AEtat) {
    case EnEchec:
      return "Echec";
    case Impose:
      return "Impose";
    case TjsPose:
      return "TjsPose";
    case Pose:
      return "Pose";
    case APoser:
      return "APoser";
    case NonPlacable:
      return "NonPlacable";
  }
  return "";
}

std::vector<uint32_t> CoursExportes(TContexte& X) {
  std::vector<uint32_t> cours;
  for (uint32_t n : X.B.XiCours->Numeros())
    if (CoursAExporter(X.B, n)) cours.push_back(n);
  return cours;
}

TRef<IFluxImportExport> TableCours(TContexte& X, const std::vector<uint32_t>& ACours) {
  TTableTaviron t("VESK_COURS.dbf");
  auto ident = t.N("IDENT", 10);
  auto statut = t.C("STATUT", 20), etat = t.C("ETAT", 10);
  auto placemn = t.N("PLACEMN", 10), dureemn = t.N("DUREEMN", 10), place = t.N("PLACE", 10), duree = t.N("DUREE", 10);
  auto periode = t.C("PERIODE", 15);
  auto matiere = t.N("MATIERE", 10);
  t.N("DISCIPLINE", 10);
  t.C("MODEREPART", 15);
  t.C("PARENTE", 15);
  auto coens = t.N("COENS", 1), courspere = t.N("COURSPERE", 10);
  t.N("PONDERAT", 10);
  auto traitaf = t.N("TRAITAF", 1);
  std::vector<TRef<IChampExportNum>> semaines;
  for (int32_t s = 1; s <= 52; ++s) semaines.push_back(t.N("D_" + std::to_string(s), 1));
  t.Debuter();
  for (uint32_t n : ACours) {
    const TypeCours* c = X.B.XiCours->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, c->Ident);
      Ecrire(statut, std::string("Enseignement"));
      Ecrire(etat, std::string(TexteEtat(c->Etat)));
      Ecrire(placemn, PlaceEnMinutes(X.B, c->Place, X.DebutJournee));
      Ecrire(dureemn, DureeEnMinutes(X.B, c->Duree));
      Ecrire(place, c->Place);
      Ecrire(duree, c->Duree);
      Ecrire(periode, std::string("SemaineAB"));
      Ecrire(matiere, IdentDe(X.B.XiMatiere, c->NumeroMatiere));
      Ecrire(coens, X.B.XiRelationCours->ChercherParNumeroCoursEtGenre(n, Professeur).size() > 1 ? 1 : 0);
      Ecrire(courspere, c->Ident);
      Ecrire(traitaf, static_cast<int32_t>(c->StatusExportationTaviron));
      for (int32_t s = 1; s <= 52; ++s)
        Ecrire(semaines[static_cast<size_t>(s - 1)], c->DomaineCours.Contient(s) ? 1 : 0);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableRelationCours(TContexte& X, const std::vector<uint32_t>& ACours) {
  TTableTaviron t("VESK_RELATIONCOURS.dbf");
  auto ident = t.N("IDENT", 10), ressource = t.N("RESSOURCE", 10);
  auto genre = t.C("GENRE", 15);
  auto cours = t.N("COURS", 10);
  t.C("NOMGROUPE", 16);
  auto matiere = t.N("MATIERE", 10);
  t.N("ALTERNANCE", 10);
  t.N("PONDERAT", 10);
  t.N("OBLIGAT", 1);
  const TEnsembleNumeros admis(ACours.begin(), ACours.end());
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiRelationCours->IndexRessourceCours)) {
    const TypeRelationCours* r = X.B.XiRelationCours->Contenu(n);
    const TypeCours* c = X.B.XiCours->Contenu(r->NumeroCours);
    if (!c || !admis.count(r->NumeroCours) || (c->DomaineCours * r->DomaineRelation).EstVide()) continue;
    t.Ligne([&] {
      Ecrire(ident, r->Ident);
      Ecrire(ressource, X.IdentRessource(r->NumeroRessource));
      Ecrire(genre, LibelleGenreRessource(r->Genre));
      Ecrire(cours, c->Ident);
      Ecrire(matiere, IdentDe(X.B.XiMatiere, c->NumeroMatiere));
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableJourFerie(TContexte& X) {
  TTableTaviron t("VESK_JOURFERIE.dbf");
  auto ident = t.N("IDENT", 10);
  auto debut = t.D("DEBUT"), fin = t.D("FIN");
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiJourFerie->IndexDateDebut)) {
    const TypeJourFerie* j = X.B.XiJourFerie->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, j->Ident);
      Ecrire(debut, j->DateDebut);
      Ecrire(fin, j->DateFin);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableConstante(TContexte& X) {
  TTableTaviron t("VESK_CONSTANTE.dbf");
  auto premdate = t.D("PREMDATE"), derdate = t.D("DERDATE");
  std::vector<TRef<IChampExportNum>> jours;
  for (const char* j : {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI", "DIMANCHE"})
    jours.push_back(t.N(j, 1));
  auto debpension = t.N("DEBPENSION", 2), finpension = t.N("FINPENSION", 2), placeparj = t.N("PLACEPARJ", 6),
       placeparh = t.N("PLACEPARH", 6), debmn = t.N("DEBMNPENSI", 5), finmn = t.N("FINMNPENSI", 5);
  auto verprod = t.C("VERPROD", 255);
  auto ververs = t.N("VERVERS", 4), versous = t.N("VERSOUS", 4), verreal = t.N("VERREAL", 4),
       verssre = t.N("VERSSRE", 4);
  auto impdate = t.D("IMPDATE");
  const TParametresTemps& temps = *X.B.ParametresTemps;
  TypeVersion version;
  if (TRef<IInformationApplication> info = GetInformationApplication()) version = info->GetVersion();
  t.Debuter();
  t.Ligne([&] {
    Ecrire(premdate, X.PremiereDate);
    Ecrire(derdate, X.DerniereDate);
    const TypeEnsembleJoursZK ouvres = temps.GetJoursOuvres().Valeur();
    for (int32_t j = 1; j <= 7; ++j) Ecrire(jours[static_cast<size_t>(j - 1)], (ouvres >> j) & 1u ? 1 : 0);
    const auto debut = static_cast<int32_t>(X.B.ParametresDemiPension->GetDebut());
    const auto fin = static_cast<int32_t>(X.B.ParametresDemiPension->GetFin());
    Ecrire(debpension, debut);
    Ecrire(finpension, fin);
    Ecrire(placeparj, temps.GetPlacesParJour());
    Ecrire(placeparh, temps.PlacesParHeure());
    Ecrire(debmn, PlaceEnMinutes(X.B, debut, X.DebutJournee));
    Ecrire(finmn, PlaceEnMinutes(X.B, fin, X.DebutJournee));
    Ecrire(verprod, version.NomApplication);
    const TRef<IChampExportNum>* numeros[] = {&ververs, &versous, &verreal, &verssre};
    for (size_t i = 0; i < 4; ++i) Ecrire(*numeros[i], i < version.Numeros.size() ? version.Numeros[i] : 0);
    Ecrire(impdate, PeriodeExportTaviron().Debut);
  });
  return t.Terminer();
}

TRef<IFluxImportExport> TableLibelleHeure(TContexte& X) {
  TTableTaviron t("VESK_LIBELLEHEURE.dbf");
  auto strdeb = t.C("STRHEURDEB", 6);
  t.D("HEUREDEB");
  auto ecrandeb = t.N("ECRANDEB", 1), imprdeb = t.N("IMPRDEB", 1);
  auto strfin = t.C("STRHEURFIN", 6);
  t.D("HEUREFIN");
  auto ecranfin = t.N("ECRANFIN", 1), imprfin = t.N("IMPRFIN", 1);
  auto nomseq = t.C("NOMSEQ", 6);
  auto ecranseq = t.N("ECRANSEQ", 1), imprseq = t.N("IMPRSEQ", 1), affichseq = t.N("AFFICHSEQ", 1);
  const TParametresLibelleHeure& libelles = *X.B.ParametresLibelleHeure;
  const int32_t heures = X.B.ParametresTemps->GetHeuresParJour();
  t.Debuter();
  for (int32_t i = 0; i < X.B.ParametresTemps->GetPlacesParJour(); ++i) {
    t.Ligne([&] {
      Ecrire(strdeb, libelles.GetHoraire(H_Debut, i));
      Ecrire(ecrandeb, libelles.GetVisibleEcranVesk(H_Debut, i) ? 1 : 0);
      Ecrire(imprdeb, libelles.GetVisibleImpressionVesk(H_Debut, i) ? 1 : 0);
      Ecrire(strfin, libelles.GetHoraire(H_Fin, i));
      Ecrire(ecranfin, libelles.GetVisibleEcranVesk(H_Fin, i) ? 1 : 0);
      Ecrire(imprfin, libelles.GetVisibleImpressionVesk(H_Fin, i) ? 1 : 0);
      if (i < heures) Ecrire(nomseq, std::to_string(i + 1));
      Ecrire(ecranseq, 0);
      Ecrire(imprseq, 0);
      Ecrire(affichseq, 0);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableLieu(TContexte& X) {
  TTableTaviron t("VESK_LIEU.dbf");
  auto ndep = t.N("NDEP", 10);
  auto pays = t.C("PAYS", 30), libelle = t.C("LIBELLE", 30);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiLieu->IndexLibelle)) {
    const TypeLieu* l = X.B.XiLieu->Contenu(n);
    t.Ligne([&] {
      Ecrire(ndep, 0);
      Ecrire(pays, X.NomPays(l->NumeroPays));
      Ecrire(libelle, l->Libelle);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableVille(TContexte& X) {
  TTableTaviron t("VESK_VILLE.dbf");
  auto ident = t.N("IDENT", 10);
  auto libelle = t.C("LIBELLE", 30);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiLieu->IndexLibelle)) {
    const TypeLieu* l = X.B.XiLieu->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, l->Ident);
      Ecrire(libelle, l->Libelle);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TablePays(TContexte& X) {
  TTableTaviron t("VESK_PAYS.dbf");
  auto ident = t.N("IDENT", 10);
  auto code = t.C("CODE", 3), nom = t.C("NOM", 30), nat = t.C("NAT", 30);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiPays->IndexNom)) {
    const TypePays* p = X.B.XiPays->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, p->Ident);
      Ecrire(code, p->Code);
      Ecrire(nom, p->Nom);
      Ecrire(nat, p->Nationalite);
    });
  }
  return t.Terminer();
}

// The widths of the student table's fields other than the "IG" ones, and their number.
constexpr int32_t LargeurFixeEleve = 541;
constexpr int32_t ChampsFixesEleve = 22;

TRef<IFluxImportExport> TableEleve(TContexte& X) {
  const auto nbGroupes = static_cast<int32_t>(RessourcesDuGenre(X.B, Groupe).size());
  // The header and record lengths are 16-bit: refuse a table they cannot describe.
  const int64_t entete = 32LL * (ChampsFixesEleve + nbGroupes + 1) + 2;
  const int64_t enregistrement = 1LL + LargeurFixeEleve + 10LL * nbGroupes;
  if (entete > 65535 || enregistrement > 65535) throw EDBError(LireChaine(SupDBaseTaviron_RS_TropDeRegroupements));
  TTableTaviron t("VESK_ELEVE.dbf");
  auto ident = t.N("IDENT", 10);
  auto nom = t.C("NOM", 30), prenom = t.C("PRENOM", 25), nna = t.C("NNA", 16);
  auto daten = t.D("DATEN");
  auto lieun = t.C("LIEUN", 30), nat = t.C("NAT", 30);
  auto sexe = t.N("SEXE", 1), red = t.N("RED", 1);
  auto mail = t.C("MAIL", 60);
  auto iclasse = t.N("ICLASSE", 10);
  std::vector<TRef<IChampExportNum>> ig;
  for (int32_t i = 1; i <= nbGroupes; ++i) ig.push_back(t.N("IG" + std::to_string(i), 10));
  auto a1 = t.C("ADRESSE1", 60), a2 = t.C("ADRESSE2", 60), a3 = t.C("ADRESSE3", 60), a4 = t.C("ADRESSE4", 60);
  auto codepost = t.C("CODEPOST", 8);
  auto iville = t.N("IVILLE", 10);
  auto ville = t.C("VILLE", 30);
  auto ipays = t.N("IPAYS", 10);
  auto telephon = t.C("TELEPHON", 20);
  auto sms = t.N("SMSEnvoye", 1), red0 = t.N("RED_0", 1);
  const TRequetesEleves& eleves = *X.R.Eleves;
  const TDateTime fin = PeriodeExportTaviron().Fin;
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiEleve->IndexNomPrenomNaissance)) {
    const TypeEleve* e = X.B.XiEleve->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, e->Ident);
      Ecrire(nom, e->Nom);
      Ecrire(prenom, e->Prenom);
      Ecrire(nna, e->NumeroNational);
      Ecrire(daten, e->InfoNaissance.Date);
      Ecrire(lieun, X.LibelleLieu(e->InfoNaissance.NumeroLieu));
      Ecrire(nat, X.NomPays(e->InfoNaissance.Nationalite));
      Ecrire(sexe, e->InfoNaissance.Sexe ? 1 : 0);
      Ecrire(red, e->InfoAnnee.Redoublant ? 1 : 0);
      Ecrire(mail, e->Email);
      for (uint32_t classe : eleves.ClassesDeEleve(n, TDateTime()))
        if (eleves.EleveDansRessourceALaDate(n, classe, fin)) {
          Ecrire(iclasse, X.IdentRessource(classe));
          break;
        }
      const std::vector<uint32_t> groupes = eleves.GroupesDeEleve(n, TDateTime());
      for (size_t i = 0; i < groupes.size() && i < ig.size(); ++i)
        if (const uint32_t id = X.IdentRessource(groupes[i])) Ecrire(ig[i], id);
      Ecrire(a1, e->Adresse.Adresse1);
      Ecrire(a2, e->Adresse.Adresse2);
      Ecrire(a3, e->Adresse.Adresse3);
      Ecrire(a4, e->Adresse.Adresse4);
      Ecrire(codepost, e->Adresse.CodePostal);
      Ecrire(iville, IdentDe(X.B.XiLieu, e->Adresse.Ville));
      Ecrire(ville, X.LibelleLieu(e->Adresse.Ville));
      Ecrire(ipays, IdentDe(X.B.XiPays, e->Adresse.NumeroPays));
      Ecrire(telephon, e->Telephone.Portable.Numero);
      Ecrire(sms, e->AvecReceptionSMS ? 1 : 0);
      Ecrire(red0, e->InfoAnnee.Redoublant ? 1 : 0);
    });
  }
  return t.Terminer();
}

template <class X_>
TRef<IFluxImportExport> TableLibelles(const std::string& ANom, X_* AXi) {
  TTableTaviron t(ANom);
  auto ident = t.N("IDENT", 10);
  auto libl = t.C("LIBL", 255);
  t.Debuter();
  for (uint32_t n : AXi->Numeros()) {
    const auto* a = AXi->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, a->Ident);
      Ecrire(libl, a->Libelle);
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableResponsable(TContexte& X) {
  TTableTaviron t("VESK_RESPONSABLE.dbf");
  auto ident = t.N("IDENT", 10), icivilit = t.N("ICIVILIT", 10);
  auto nom = t.C("NOM", 30), prenoms = t.C("PRENOMS", 30);
  auto a1 = t.C("ADRESSE1", 60), a2 = t.C("ADRESSE2", 60), a3 = t.C("ADRESSE3", 60), a4 = t.C("ADRESSE4", 60);
  auto codepost = t.C("CODEPOST", 8);
  auto iville = t.N("IVILLE", 10), ipays = t.N("IPAYS", 10);
  auto email = t.C("EMAIL", 255);
  auto emailaut = t.N("EMAILAUT", 1), courrieaut = t.N("COURRIEAUT", 1);
  auto telephon = t.C("TELEPHON", 20), indport = t.C("INDPORT", 20), portable = t.C("PORTABLE", 20),
       telbur = t.C("TELBUR", 20);
  auto sms = t.N("SMSEnvoye", 1), situation = t.N("SITUATION", 10), profession = t.N("PROFESSION", 10);
  t.Debuter();
  for (uint32_t n : Ordre(X.B.XiResponsable->IndexIdentite)) {
    const TypeResponsable* r = X.B.XiResponsable->Contenu(n);
    t.Ligne([&] {
      Ecrire(ident, r->Ident);
      Ecrire(icivilit, IdentDe(X.B.XiCivilite, r->NumeroCivilite));
      Ecrire(nom, r->Nom);
      Ecrire(prenoms, r->Prenoms);
      Ecrire(a1, r->Adresse.Adresse1);
      Ecrire(a2, r->Adresse.Adresse2);
      Ecrire(a3, r->Adresse.Adresse3);
      Ecrire(a4, r->Adresse.Adresse4);
      Ecrire(codepost, r->Adresse.CodePostal);
      Ecrire(iville, IdentDe(X.B.XiLieu, r->Adresse.Ville));
      Ecrire(ipays, IdentDe(X.B.XiPays, r->Adresse.NumeroPays));
      Ecrire(email, r->EMail);
      Ecrire(emailaut, r->DestinataireEnvoiInfo ? 1 : 0);
      Ecrire(courrieaut, r->DestinataireEnvoiInfo ? 1 : 0);
      Ecrire(telephon, r->TelephoneFixe);
      Ecrire(indport, r->TelephonePortable.Indicatif);
      Ecrire(portable, r->TelephonePortable.Numero);
      Ecrire(telbur, r->TelephoneBureau);
      Ecrire(sms, r->SMSAutorise ? 1 : 0);
      Ecrire(situation, IdentDe(X.B.XiSituation, r->NumeroSituation));
      Ecrire(profession, IdentDe(X.B.XiProfession, r->NumeroProfession));
    });
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableResponsablesEleve(TContexte& X) {
  TTableTaviron t("VESK_RESPONSABLESELEVE.dbf");
  auto ident = t.N("IDENT", 10), iresp1 = t.N("IRESP1", 10), ilien1 = t.N("ILIEN1", 10), iresp2 = t.N("IRESP2", 10),
       ilien2 = t.N("ILIEN2", 10), ieleve = t.N("IELEVE", 10);
  const std::vector<uint32_t> liens = Ordre(X.B.XiRelationEleveResponsable->IndexEleveResponsable);
  t.Debuter();
  for (size_t i = 0; i < liens.size();) {
    const TypeRelationEleveResponsable* premier = X.B.XiRelationEleveResponsable->Contenu(liens[i]);
    size_t j = i;
    t.Ligne([&] {
      Ecrire(ident, premier->Ident);
      Ecrire(ieleve, IdentDe(X.B.XiEleve, premier->NumeroEleve));
      uint32_t valeurs[4] = {0, 0, 0, 0};
      for (; j < liens.size(); ++j) {
        const TypeRelationEleveResponsable* l = X.B.XiRelationEleveResponsable->Contenu(liens[j]);
        if (l->NumeroEleve != premier->NumeroEleve) break;
        const size_t k = l->Niveau == 1 ? 0 : 2;
        valeurs[k] = IdentDe(X.B.XiResponsable, l->NumeroResponsable);
        valeurs[k + 1] = IdentDe(X.B.XiLienParente, l->NumeroLienParente);
      }
      Ecrire(iresp1, valeurs[0]);
      Ecrire(ilien1, valeurs[1]);
      Ecrire(iresp2, valeurs[2]);
      Ecrire(ilien2, valeurs[3]);
    });
    i = j;
  }
  return t.Terminer();
}

// A stay's days within the year: entry raised to the first date, an open or later exit lowered to the last.
std::pair<int32_t, int32_t> JoursSejour(const TContexte& X, const TypeRelationRessourceEleve& ASejour) {
  TDateTime debut = DatePart(ASejour.DateEntree);
  if (debut < X.PremiereDate) debut = X.PremiereDate;
  TDateTime fin = DatePart(ASejour.DateSortie);
  if (ASejour.DateSortie.Valeur() == 0 || fin > X.DerniereDate) fin = X.DerniereDate;
  return {debut.Jour(), fin.Jour()};
}

TRef<IFluxImportExport> TableRelationGroupeEleve(TContexte& X) {
  TTableTaviron t("VESK_RELATIONGROUPEELEVE.dbf");
  auto ieleve = t.N("IELEVE", 10, LireChaine(SupDBaseTaviron_RS_DescIdEleve));
  auto igroupe = t.N("IGROUPE", 10, LireChaine(SupDBaseTaviron_RS_DescIdGroupe));
  auto datedeb = t.D("DATEDEB", LireChaine(SupDBaseTaviron_RS_DescEntreeGroupe));
  auto datefin = t.D("DATEFIN", LireChaine(SupDBaseTaviron_RS_DescSortieGroupe));
  const TRequetesEleves& eleves = *X.R.Eleves;
  const TRequetesRessources& ressources = *X.R.Ressources;
  t.Debuter();
  for (uint32_t e : Ordre(X.B.XiEleve->IndexNomPrenomNaissance)) {
    for (uint32_t g : eleves.GroupesDeEleve(e, TDateTime())) {
      std::vector<std::pair<int32_t, int32_t>> jours;
      for (uint32_t composante : ressources.ListeComposantesDeGroupe(g)) {
        TypeRelationRessourceEleve cle;
        cle.NumeroEleve = e;
        cle.NumeroRessource = composante;
        for (uint32_t s : X.B.XiRelationRessourceEleve->IndexEleveRessource->NumerosDeCle(cle, 2)) {
          const auto intervalle = JoursSejour(X, *X.B.XiRelationRessourceEleve->Contenu(s));
          if (intervalle.first <= intervalle.second) jours.push_back(intervalle);
        }
      }
      std::sort(jours.begin(), jours.end());
      std::vector<std::pair<int32_t, int32_t>> fusion;
      for (const auto& j : jours) {
        if (!fusion.empty() && j.first <= fusion.back().second + 1)
          fusion.back().second = std::max(fusion.back().second, j.second);
        else
          fusion.push_back(j);
      }
      for (const auto& jour : fusion) {
        t.Ligne([&] {
          Ecrire(ieleve, IdentDe(X.B.XiEleve, e));
          Ecrire(igroupe, X.IdentRessource(g));
          Ecrire(datedeb, TDateTime(jour.first));
          Ecrire(datefin, TDateTime(jour.second));
        });
      }
    }
  }
  return t.Terminer();
}

TRef<IFluxImportExport> TableRelationClasseEleve(TContexte& X) {
  TTableTaviron t("VESK_RELATIONCLASSEELEVE.dbf");
  auto ieleve = t.N("IELEVE", 10, LireChaine(SupDBaseTaviron_RS_DescIdEleve));
  auto iclasse = t.N("ICLASSE", 10, LireChaine(SupDBaseTaviron_RS_DescIdClasse));
  auto datedeb = t.D("DATEDEB", LireChaine(SupDBaseTaviron_RS_DescEntreeClasse));
  auto datefin = t.D("DATEFIN", LireChaine(SupDBaseTaviron_RS_DescSortieClasse));
  TypeRelationRessourceEleve cle;
  cle.GenreRessource = Classe;
  t.Debuter();
  for (uint32_t n : X.B.XiRelationRessourceEleve->IndexGenreRessourceEleve->NumerosDeCle(cle, 1)) {
    const TypeRelationRessourceEleve* s = X.B.XiRelationRessourceEleve->Contenu(n);
    t.Ligne([&] {
      Ecrire(ieleve, IdentDe(X.B.XiEleve, s->NumeroEleve));
      Ecrire(iclasse, X.IdentRessource(s->NumeroRessource));
      Ecrire(datedeb, s->DateEntree < X.PremiereDate ? X.PremiereDate : s->DateEntree);
      Ecrire(datefin, s->DateSortie.Valeur() != 0 && s->DateSortie <= X.DerniereDate ? s->DateSortie : X.DerniereDate);
    });
  }
  return t.Terminer();
}

// Saves the current article of each table given and restores them all when it ends.
class TGardeCurseurs {
 public:
  template <class... Xi>
  explicit TGardeCurseurs(Xi*... ATables) {
    (Garder(ATables), ...);
  }
  ~TGardeCurseurs() {
    for (auto it = FRestaurer.rbegin(); it != FRestaurer.rend(); ++it) (*it)();
  }
  TGardeCurseurs(const TGardeCurseurs&) = delete;
  TGardeCurseurs& operator=(const TGardeCurseurs&) = delete;

 private:
  template <class X_>
  void Garder(X_* ATable) {
    if (!ATable) return;
    auto* curseur = ATable->Curseur();
    curseur->Sauver();
    FRestaurer.push_back([curseur] { curseur->Restaurer(); });
  }
  std::vector<std::function<void()>> FRestaurer;
};

}  // namespace

TRef<ICollectionFluxImportExport> CreerFichiersDBaseTaviron(TBaseXiZK& ABase) {
  TBaseXiZK& B = ABase;
  TGardeCurseurs garde(B.XiEtablissement, B.XiGenreEtablissement, B.XiMatiere, B.XiCivilite, B.XiRessource,
                       B.XiStatutProfesseur, B.XiPartition, B.XiRelationRessourcePartition, B.XiRelationRessources,
                       B.XiCours, B.XiRelationCours, B.XiJourFerie, B.XiLieu, B.XiPays, B.XiEleve, B.XiSituation,
                       B.XiProfession, B.XiResponsable, B.XiLienParente, B.XiRelationEleveResponsable,
                       B.XiRelationRessourceEleve);
  TContexte X{B, *RequetesZK(B), CalculerDebutJournee(B), DatePart(B.ParametresTemps->GetPremiereDate()),
              DatePart(B.ParametresTemps->DerniereDate())};
  TRef<TCollectionFluxImportExport> collection = CreerRef<TCollectionFluxImportExport>();
  try {
    auto ajouter = [&](TRef<IFluxImportExport> AFlux) { collection->AjouterFlux(AFlux.get()); };
    ajouter(TableEtab(X));
    ajouter(TableMatiere(X));
    ajouter(TableCivilite(X));
    ajouter(TableProfesseur(X));
    ajouter(TableGroupe(X));
    ajouter(TableClasse(X));
    ajouter(TablePartition(X));
    ajouter(TablePartie(X));
    ajouter(TableSalle(X));
    ajouter(TableRelationRessource(X));
    const std::vector<uint32_t> cours = CoursExportes(X);
    ajouter(TableCours(X, cours));
    ajouter(TableRelationCours(X, cours));
    ajouter(TableJourFerie(X));
    ajouter(TableConstante(X));
    ajouter(TableLibelleHeure(X));
    ajouter(TableLieu(X));
    ajouter(TableVille(X));
    ajouter(TablePays(X));
    ajouter(TableEleve(X));
    ajouter(TableLibelles("VESK_SITUATION.dbf", B.XiSituation));
    ajouter(TableLibelles("VESK_PROFESSION.dbf", B.XiProfession));
    ajouter(TableResponsable(X));
    ajouter(TableLibelles("VESK_LIENPARENTE.dbf", B.XiLienParente));
    ajouter(TableResponsablesEleve(X));
    ajouter(TableRelationGroupeEleve(X));
    ajouter(TableRelationClasseEleve(X));
  } catch (const EDBError&) {
    JournaliserExceptionCourante("ImportExport", "CreerFichiersDBaseTaviron");
    return nullptr;
  }
  return collection;
}

}  // namespace korvo
