#include "CommunProduits/ArchivagesEtSauvegardes/OrdreRechercherInfosArchive.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/services/ResultatBase.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/GestionEtatModeExclusif.h"

namespace korvo {

namespace {

// The connection is logged and its user an administrator of the data server.
bool AdministrateurConnecte(uint32_t AConnexion) {
  TRef<IServeur> serveur = GetInterfaceServeur();
  TRef<ISourceUtilisateurs> source = GetExtensionInterface<ISourceUtilisateurs>();
  TypeClientIP client;
  if (!serveur || !source || !serveur->LireClient(AConnexion, client) || !StatutAutorise(client.Statut)) return false;
  const uint32_t numero = client.IdentUtilisateur ? source->NumeroDIdent(client.IdentUtilisateur) : 0;
  return numero != 0 && source->EstAdministrateur(numero);
}

void EcrireIdentite(IFormatter* f, const TypeIdentite& i) {
  for (uint32_t n : {i.NbMatieres, i.NbProfs, i.NbClasses, i.NbTDs, i.NbOptions, i.NbGroupes, i.NbSalles, i.NbSites})
    f->EcrireCardinal(n);
  f->EcrireBoolean(i.AvecSites);
  f->EcrireCardinal(i.NbEleves);
  f->EcrireBoolean(i.AvecEleves);
  for (uint32_t n : {i.NbResponsables, i.NbCours, i.NbModules, i.NbCursus}) f->EcrireCardinal(n);
  f->EcrireBoolean(i.AvecCursus);
  for (uint32_t n :
       {i.NbDemandes, i.NbProgrammes, i.NbAbsencesEleves, i.NbDocsJoints, i.NbDevoirs, i.NbNotes, i.NbAppreciations})
    f->EcrireCardinal(n);
}

void LireIdentite(IFormatter* f, TypeIdentite& i) {
  for (uint32_t* n :
       {&i.NbMatieres, &i.NbProfs, &i.NbClasses, &i.NbTDs, &i.NbOptions, &i.NbGroupes, &i.NbSalles, &i.NbSites})
    f->LireCardinal(*n);
  f->LireBoolean(i.AvecSites);
  f->LireCardinal(i.NbEleves);
  f->LireBoolean(i.AvecEleves);
  for (uint32_t* n : {&i.NbResponsables, &i.NbCours, &i.NbModules, &i.NbCursus}) f->LireCardinal(*n);
  f->LireBoolean(i.AvecCursus);
  for (uint32_t* n : {&i.NbDemandes, &i.NbProgrammes, &i.NbAbsencesEleves, &i.NbDocsJoints, &i.NbDevoirs, &i.NbNotes,
                      &i.NbAppreciations})
    f->LireCardinal(*n);
}

}  // namespace

void EcrireListeAffichageArchi(IFormatter* f, const TArrayOfTypeAffichageListeArchi& liste) {
  f->EcrireInteger(static_cast<int32_t>(liste.size()));
  for (const TypeAffichageListeArchi& e : liste) {
    f->EcrireByte(static_cast<uint8_t>(e.TypeArchi));
    f->EcrireDouble(e.DateArchi.Valeur());
    EcrireIdentite(f, e.Identite);
    f->EcrireString(e.CheminCompletBase);
  }
}

void LireListeAffichageArchi(IFormatter* f, TArrayOfTypeAffichageListeArchi& liste) {
  liste.clear();
  int32_t nombre = 0;
  f->LireInteger(nombre);
  // Entries are read one by one: a count larger than the bytes fails at the end of the data, nothing reserved.
  for (int32_t n = 0; n < nombre; ++n) {
    TypeAffichageListeArchi e;
    uint8_t type = 0;
    f->LireByte(type);
    if (type > static_cast<uint8_t>(TypeEnumereTypeArchi::BaseCourante))
      throw Exception(LireChaine(OrdreRechercherInfosArchive_RS_EntreeIllisible));
    e.TypeArchi = static_cast<TypeEnumereTypeArchi>(type);
    double date = 0;
    f->LireDouble(date);
    e.DateArchi = TDateTime(date);
    LireIdentite(f, e.Identite);
    f->LireString(e.CheminCompletBase);
    liste.push_back(std::move(e));
  }
}

void TOrdreRechercherInfosArchive::Executer() {
  FListe.clear();
  if (!AdministrateurConnecte(GetIdentifiantConnexion())) {
    JournaliserEchec("Sécurité",
                     Format(OrdreRechercherInfosArchive_RS_Refuse, {static_cast<int64_t>(GetIdentifiantConnexion())}),
                     "", TGraviteEchec::Avertissement);
    SetResultat(TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>()));
    return;
  }
  TRef<IListeNetBases> liste = GetListeNetBases();
  auto* net = dynamic_cast<TNetBaseZK*>(liste ? liste->NetBaseEnService() : nullptr);
  TBaseXiZK* xi = net && net->EstChargee() ? net->GetBaseXiZK() : nullptr;
  if (!xi || !xi->ParametresSauvegarde || !xi->ParametresArchivage) return;
  // The folders the tasks write to: a folder left empty is the base's default one.
  TypeParametresSauvegarde sauvegarde = xi->ParametresSauvegarde->Valeurs();
  if (sauvegarde.RepertoireSauvegarde.empty())
    sauvegarde.RepertoireSauvegarde = xi->ParametresSauvegarde->RepertoireParDefaut();
  TypeParametresArchivage archivage = xi->ParametresArchivage->Valeurs();
  if (archivage.RepertoireArchivage.empty())
    archivage.RepertoireArchivage = xi->ParametresArchivage->RepertoireParDefaut();
  RechercherSauvegardesEtArchives(sauvegarde, archivage, FListe);
}

void TOrdreRechercherInfosArchive::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  EcrireListeAffichageArchi(formateur, FListe);
}

void TOrdreRechercherInfosArchive::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  LireListeAffichageArchi(formateur, FListe);
}

void InitialiserOrdreRechercherInfosArchive() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    InitialiserResultatBase();
    DeclarerMetaInfoClasse<TOrdreRechercherInfosArchive>();
  });
}

}  // namespace korvo
