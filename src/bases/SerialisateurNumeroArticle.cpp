#include "bases/SerialisateurNumeroArticle.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/NetXi.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "serialisation/CustomFormateur.h"

namespace korvo {

// ---- number ----

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* table)
    : FNomTable(NomStockageTable(table)), FTable(table) {}

TConteneurParametre* TSerialisateurNumeroArticle::CreerConteneur(std::string_view nom) {
  auto* conteneur = new TConteneurNumeroArticle(std::string(nom), TailleMemoire());
  InitialiserMemoire(conteneur->FAdresseValeur);
  return conteneur;
}

TConteneurNumeroArticle* TSerialisateurNumeroArticle::Resoudre(TConteneurParametre* conteneur, IFormatter* formateur) {
  auto* c = static_cast<TConteneurNumeroArticle*>(conteneur);
  TRef<IContexteSerialisation> contexte = formateur->GetContexteSerialisation();
  const int64_t cle = ClePour(*c);
  if (c->FTable && c->FContexte == contexte.get() && c->FCle == cle) return c;
  TXiClientServeur_* table = nullptr;
  TNetXi* net = nullptr;
  const std::string_view nom = NomTablePour(*c);
  if (NetBaseDuContexte(contexte.get())) {
    net = NetTableDuContexte(formateur, nom);
    table = net ? net->GetXi() : nullptr;
  } else if ((table = TablePour(*c))) {
    net = dynamic_cast<TNetXi*>(table->GetDelegue().get());
  }
  if (!table) LeverErreurNet<EExceptionLectureStream>(Format(SerialisateurNumeroArticle_RS_TableInconnue, {nom}));
  c->FContexte = contexte.get();
  c->FCle = cle;
  c->FTable = table;
  c->FNetXi = net;
  return c;
}

void TSerialisateurNumeroArticle::ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  const uint32_t numero = *static_cast<const uint32_t*>(conteneur->FAdresseValeur);
  uint32_t ident = 0;
  if (numero != 0) {
    TXiClientServeur_* table = Resoudre(conteneur, formateur)->FTable;
    // A missing article answers 0 (and so does a table without identifiers, which the checked form tells).
    ident = table->IdentDeNumero(numero);
    if (ident == 0) ident = table->IdentDeNumeroVerifie(numero);
  }
  formateur->EcrireCardinal(ident);
}

void TSerialisateurNumeroArticle::FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  uint32_t ident = 0;
  formateur->LireCardinal(ident);
  uint32_t numero = 0;
  if (ident != 0) {
    TConteneurNumeroArticle* c = Resoudre(conteneur, formateur);
    numero = c->FNetXi ? c->FNetXi->NumeroDIdentMemorise(ident) : c->FTable->NumeroDIdentVerifie(ident);
  }
  *static_cast<uint32_t*>(conteneur->FAdresseValeur) = numero;
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Serialiser(formateur, format);
  formateur->EcrireString(FNomTable);
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Deserialiser(formateur, format);
  formateur->LireString(FNomTable);
  TNetXi* net = FNomTable.empty() ? nullptr : NetTableDuContexte(formateur, FNomTable);
  FTable = net ? net->GetXi() : nullptr;
}

void TSerialisateurNumeroArticle::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::SerialiserPourTrace(formateur, format);
  EcrireSectionTrace(formateur, "NomTable", FNomTable);
}

// ---- number and genre ----

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(std::vector<TXiClientServeur_*> tables,
                                                                       std::string parametreGenre, int32_t indiceGenre,
                                                                       int32_t tailleGenre)
    : FTables(std::move(tables)),
      FParametreGenre(std::move(parametreGenre)),
      FIndiceGenre(indiceGenre),
      FTailleGenre(tailleGenre) {
  for (TXiClientServeur_* table : FTables) FNomsTables.push_back(NomStockageTable(table));
}

void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile,
                                                                     TConteneurParametre* conteneur) {
  auto* c = static_cast<TConteneurNumeroArticle*>(conteneur);
  if (FIndiceGenre < 0 || FIndiceGenre >= taillePile) return;
  const void* valeur = TInfoParametreServiceInvocable::GetAdresseValeurSurPile(pile, FIndiceGenre);
  uint32_t genre = 0;
  if (valeur && FTailleGenre > 0 && FTailleGenre <= 4) std::memcpy(&genre, valeur, static_cast<size_t>(FTailleGenre));
  c->FGenre = genre;
}

void TSerialisateurNumeroEtGenreArticle::VerifierGenre(uint32_t genre) const {
  if (genre >= FNomsTables.size() || FNomsTables[genre].empty())
    LeverErreurNet<EExceptionLectureStream>(
        Format(SerialisateurNumeroArticle_RS_GenreSansTable, {static_cast<int64_t>(genre)}));
}

std::string_view TSerialisateurNumeroEtGenreArticle::NomTablePour(const TConteneurNumeroArticle& conteneur) const {
  VerifierGenre(conteneur.FGenre);
  return FNomsTables[conteneur.FGenre];
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TablePour(const TConteneurNumeroArticle& conteneur) const {
  VerifierGenre(conteneur.FGenre);
  return conteneur.FGenre < FTables.size() ? FTables[conteneur.FGenre] : nullptr;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurNumeroArticle::Serialiser(formateur, format);
  formateur->EcrireInteger(static_cast<int32_t>(FNomsTables.size()));
  for (const std::string& nom : FNomsTables) formateur->EcrireString(nom);
  formateur->EcrireString(FParametreGenre);
  formateur->EcrireInteger(FIndiceGenre);
  formateur->EcrireInteger(FTailleGenre);
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurNumeroArticle::Deserialiser(formateur, format);
  int32_t nombre = 0;
  formateur->LireInteger(nombre);
  TStream* flux = formateur->GetFlux();
  if (nombre < 0 || (flux && static_cast<int64_t>(nombre) * 4 > flux->Restant())) TCustomFormateur::ErreurLecture();
  FNomsTables.assign(static_cast<size_t>(nombre), std::string());
  FTables.assign(static_cast<size_t>(nombre), nullptr);
  for (int32_t i = 0; i < nombre; ++i) {
    formateur->LireString(FNomsTables[static_cast<size_t>(i)]);
    const std::string& nom = FNomsTables[static_cast<size_t>(i)];
    if (TNetXi* net = nom.empty() ? nullptr : NetTableDuContexte(formateur, nom))
      FTables[static_cast<size_t>(i)] = net->GetXi();
  }
  formateur->LireString(FParametreGenre);
  formateur->LireInteger(FIndiceGenre);
  formateur->LireInteger(FTailleGenre);
  if (FTailleGenre != 1 && FTailleGenre != 2 && FTailleGenre != 4) TCustomFormateur::ErreurLecture();
}

void TSerialisateurNumeroEtGenreArticle::SerialiserPourTrace(IFormatter* formateur,
                                                             TypeClasseFormatSerialisation format) {
  TSerialisateurNumeroArticle::SerialiserPourTrace(formateur, format);
  std::string noms;
  for (const std::string& nom : FNomsTables) noms += (noms.empty() ? "" : ",") + nom;
  EcrireSectionTrace(formateur, "NomsTables", noms);
  EcrireSectionTrace(formateur, "ParametreGenre", FParametreGenre);
}

// ---- declarations ----

namespace {

struct TParametreDeclare {
  TInfoMethodeServiceInvocable* Methode = nullptr;
  TInfoParametreServiceInvocable* Parametre = nullptr;
  int32_t IndiceHaut = -1;  // the position in the method of the parameter that holds it
};

TParametreDeclare TrouverParametre(std::string_view fonction, IInfoServiceInvocable* info, std::string_view methode,
                                   std::string_view parametre) {
  TParametreDeclare trouve;
  trouve.Methode = info ? info->GetInfoMethodeDeNom(methode) : nullptr;
  TypeListeDescripteurs liste;
  if (!trouve.Methode || !trouve.Methode->GetListeInfoParametreDeNom(parametre, liste) || liste.empty())
    throw EInvalidOperation(Format(SerialisateurNumeroArticle_RS_ParametreInconnu, {fonction, parametre, methode}));
  trouve.Parametre = liste.front();
  for (int32_t i = 0; i < trouve.Methode->GetNombreParametres(); ++i)
    if (trouve.Methode->GetIEmeInfoParametre(i) == liste.back()) trouve.IndiceHaut = i;
  // A 32-bit unsigned value: the Cardinal serialiser, or the raw one of four bytes that plain values get.
  if (!trouve.Parametre->FSerialisateur || trouve.Parametre->FSerialisateur->TailleMemoire() != 4 ||
      Supports<ISerialisateurAvecSousParametres>(trouve.Parametre->FSerialisateur))
    throw EInvalidOperation(Format(SerialisateurNumeroArticle_RS_ParametreNonCardinal, {fonction, parametre, methode}));
  return trouve;
}

}  // namespace

void DeclarerParametreNumeroArticle(IInfoServiceInvocable* info, std::string_view methode, std::string_view parametre,
                                    TXiClientServeur_* table) {
  TParametreDeclare p = TrouverParametre("DeclarerParametreNumeroArticle", info, methode, parametre);
  p.Parametre->FSerialisateur = TRef<ISerialisateurParametre>(CreerRef<TSerialisateurNumeroArticle>(table));
}

void DeclarerParametresNumeroArticleParNom(IInfoServiceInvocable* info,
                                           std::initializer_list<std::string_view> parametres,
                                           TXiClientServeur_* table) {
  // The service's own methods come after the three of every interface.
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) {
    TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDIndice(i);
    for (int32_t k = 0; k < m->GetNombreParametres(); ++k)
      for (std::string_view p : parametres)
        if (m->GetIEmeInfoParametre(k)->FNom == p)
          DeclarerParametreNumeroArticle(info, m->FNom, std::string(p) + (p.starts_with("ATab") ? ".Elements" : ""),
                                         table);
  }
}

void DeclarerParametreNumeroEtGenreArticle(IInfoServiceInvocable* info, std::string_view methode,
                                           std::string_view parametre, std::vector<TXiClientServeur_*> tables,
                                           std::string_view parametreGenre) {
  constexpr std::string_view fonction = "DeclarerParametreNumeroEtGenreArticle";
  TParametreDeclare p = TrouverParametre(fonction, info, methode, parametre);
  int32_t indiceGenre = -1;
  for (int32_t i = 0; i < p.Methode->GetNombreParametres(); ++i)
    if (EgalesSansCasseAscii(p.Methode->GetIEmeInfoParametre(i)->FNom, parametreGenre)) indiceGenre = i;
  if (indiceGenre < 0)
    throw EInvalidOperation(
        Format(SerialisateurNumeroArticle_RS_ParametreInconnu, {fonction, parametreGenre, methode}));
  TInfoParametreServiceInvocable* genre = p.Methode->GetIEmeInfoParametre(indiceGenre);
  const int32_t taille = genre->TailleMemoireEx();
  if (taille != 1 && taille != 2 && taille != 4)
    throw EInvalidOperation(
        Format(SerialisateurNumeroArticle_RS_ParametreNonCardinal, {fonction, parametreGenre, methode}));
  // Inputs are read in order: the genre of an input number must already be there.
  const TInfoParametreServiceInvocable* haut = p.Methode->GetIEmeInfoParametre(p.IndiceHaut);
  if (haut->FModes.Contient(mpEntrant) && indiceGenre > p.IndiceHaut)
    throw EInvalidOperation(Format(SerialisateurNumeroArticle_RS_GenreApres, {fonction, parametreGenre, parametre}));
  p.Parametre->FSerialisateur = TRef<ISerialisateurParametre>(CreerRef<TSerialisateurNumeroEtGenreArticle>(
      std::move(tables), std::string(parametreGenre), indiceGenre, taille));
}

void InitialiserSerialisateurNumeroArticle() {
  UneSeuleFois([] {
    InitialiserSerialisateursParametres();
    InitialiserResultatOperationTableau();
    DeclarerMetaInfoClasse<TSerialisateurNumeroArticle>();
    DeclarerMetaInfoClasse<TSerialisateurNumeroEtGenreArticle>();
  });
}

}  // namespace korvo
