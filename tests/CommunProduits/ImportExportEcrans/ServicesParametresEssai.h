// Doubles of the settings services the automatic-settings windows store through: each records its calls, writes
// them into the planning base's block (as the real service does) unless told to fail, and then raises.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/entites/ServiceZK_Etablissement.h"
#include "planning/entites/ServiceZK_ExportSQL.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"
#include "planning/entites/ServiceZK_ExportTexte.h"
#include "planning/entites/ServiceZK_ImportSQL.h"
#include "planning/entites/ServiceZK_ImportTexte.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_ImportTexte.h"

namespace korvo::essai {

#define KORVO_ESSAI_NON_APPELE(...) \
  void __VA_ARGS__ override { throw std::logic_error("not called here"); }

class TServiceExportTexteEssai : public TObjetInterfacable, public virtual IServiceExportTexte {
  KORVO_CLASSE(TServiceExportTexteEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceExportTexte)
 public:
  explicit TServiceExportTexteEssai(TParametresExportTexte* ABloc) : TObjetInterfacable(false), FBloc(ABloc) {}
  KORVO_ESSAI_NON_APPELE(ModifierNomFormat(TypeExportAsciiAutomatique, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierRepertoire(TypeExportAsciiAutomatique, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierNomFichier(TypeExportAsciiAutomatique, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierExtension(TypeExportAsciiAutomatique, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierActif(TypeExportAsciiAutomatique, bool))
  KORVO_ESSAI_NON_APPELE(ModifierFrequence(TypeExportAsciiAutomatique, TypeFrequenceImportExport))
  KORVO_ESSAI_NON_APPELE(ModifierHeure(TypeExportAsciiAutomatique, TDateTime))
  KORVO_ESSAI_NON_APPELE(ModifierIntervalle(TypeExportAsciiAutomatique, int32_t))
  void ModifierParametres(TypeExportAsciiAutomatique AType, const std::string& ANomFormat,
                          const std::string& ARepertoire, const std::string& ANomFichier, const std::string& AExtension,
                          bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                          int32_t AIntervalle) override {
    Appels.push_back(
        {AType, {ANomFormat, ARepertoire, ANomFichier, AExtension, AActif, AFrequence, AHeure, AIntervalle}});
    if (Echec) throw std::runtime_error("refusé");
    FBloc->SetNomFormat(AType, ANomFormat);
    FBloc->SetRepertoire(AType, ARepertoire);
    FBloc->SetNomFichier(AType, ANomFichier);
    FBloc->SetExtension(AType, AExtension);
    FBloc->SetActif(AType, AActif);
    FBloc->SetFrequence(AType, AFrequence);
    FBloc->SetHeure(AType, AHeure);
    FBloc->SetIntervalle(AType, AIntervalle);
  }
  struct TAppel {
    TypeExportAsciiAutomatique Type;
    TParametresExportAutoASCII Parametres;
  };
  std::vector<TAppel> Appels;
  bool Echec = false;

 private:
  TParametresExportTexte* FBloc;
};

class TServiceImportTexteEssai : public TObjetInterfacable, public virtual IServiceImportTexte {
  KORVO_CLASSE(TServiceImportTexteEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceImportTexte)
 public:
  explicit TServiceImportTexteEssai(TParametresImportTexte* ABloc) : TObjetInterfacable(false), FBloc(ABloc) {}
  KORVO_ESSAI_NON_APPELE(ModifierNomFormat(TypeImportAsciiAutomatique, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierRepertoire(TypeImportAsciiAutomatique, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierActif(TypeImportAsciiAutomatique, bool))
  KORVO_ESSAI_NON_APPELE(ModifierFrequence(TypeImportAsciiAutomatique, TypeFrequenceImportExport))
  KORVO_ESSAI_NON_APPELE(ModifierHeure(TypeImportAsciiAutomatique, TDateTime))
  KORVO_ESSAI_NON_APPELE(ModifierIntervalle(TypeImportAsciiAutomatique, int32_t))
  void ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat,
                          const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle) override {
    Appels.push_back({AType, {ANomFormat, ARepertoire, AActif, AFrequence, AHeure, AIntervalle}});
    if (Echec) throw std::runtime_error("refusé");
    FBloc->SetNomFormat(AType, ANomFormat);
    FBloc->SetRepertoire(AType, ARepertoire);
    FBloc->SetActif(AType, AActif);
    FBloc->SetFrequence(AType, AFrequence);
    FBloc->SetHeure(AType, AHeure);
    FBloc->SetIntervalle(AType, AIntervalle);
  }
  struct TAppel {
    TypeImportAsciiAutomatique Type;
    TParametresImportAutoASCII Parametres;
  };
  std::vector<TAppel> Appels;
  bool Echec = false;

 private:
  TParametresImportTexte* FBloc;
};

class TServiceImportSQLEssai : public TObjetInterfacable, public virtual IServiceImportSQL {
  KORVO_CLASSE(TServiceImportSQLEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceImportSQL)
 public:
  explicit TServiceImportSQLEssai(TParametresImportSQL* ABloc) : TObjetInterfacable(false), FBloc(ABloc) {}
  KORVO_ESSAI_NON_APPELE(ModifierNomFormat(TypeImportAsciiAutomatique, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierActif(TypeImportAsciiAutomatique, bool))
  KORVO_ESSAI_NON_APPELE(ModifierFrequence(TypeImportAsciiAutomatique, TypeFrequenceImportExport))
  KORVO_ESSAI_NON_APPELE(ModifierHeure(TypeImportAsciiAutomatique, TDateTime))
  KORVO_ESSAI_NON_APPELE(ModifierIntervalle(TypeImportAsciiAutomatique, int32_t))
  void ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat, bool AActif,
                          TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override {
    Appels.push_back({AType, {ANomFormat, AActif, AFrequence, AHeure, AIntervalle}});
    FBloc->SetNomFormat(AType, ANomFormat);
    FBloc->SetActif(AType, AActif);
    FBloc->SetFrequence(AType, AFrequence);
    FBloc->SetHeure(AType, AHeure);
    FBloc->SetIntervalle(AType, AIntervalle);
  }
  struct TAppel {
    TypeImportAsciiAutomatique Type;
    TParametresImportAutoSQL Parametres;
  };
  std::vector<TAppel> Appels;

 private:
  TParametresImportSQL* FBloc;
};

class TServiceExportTavironEssai : public TObjetInterfacable, public virtual IServiceExportTaviron {
  KORVO_CLASSE(TServiceExportTavironEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceExportTaviron)
 public:
  TServiceExportTavironEssai() : TObjetInterfacable(false) {}
  KORVO_ESSAI_NON_APPELE(ModifierRepertoire(const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierActif(bool))
  KORVO_ESSAI_NON_APPELE(ModifierFrequence(TypeFrequenceImportExport))
  KORVO_ESSAI_NON_APPELE(ModifierHeure(TDateTime))
  KORVO_ESSAI_NON_APPELE(ModifierIntervalle(int32_t))
  KORVO_ESSAI_NON_APPELE(ModifierGestionGroupe(TypeGestionGroupeExportVersTaviron))
  void ModifierParametres(const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle,
                          TypeGestionGroupeExportVersTaviron AGestionGroupe) override {
    Appels.push_back({ARepertoire, AActif, AFrequence, AHeure, AIntervalle, AGestionGroupe});
    if (Echec) throw std::runtime_error("refusé");
  }
  std::vector<TParametresExportAutoTaviron> Appels;
  bool Echec = false;
};

class TServiceExportSQLEssai : public TObjetInterfacable, public virtual IServiceExportSQL {
  KORVO_CLASSE(TServiceExportSQLEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceExportSQL)
 public:
  TServiceExportSQLEssai() : TObjetInterfacable(false) {}
  KORVO_ESSAI_NON_APPELE(ModifierRepertoire(const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierActif(bool))
  KORVO_ESSAI_NON_APPELE(ModifierFrequence(TypeFrequenceImportExport))
  KORVO_ESSAI_NON_APPELE(ModifierHeure(TDateTime))
  KORVO_ESSAI_NON_APPELE(ModifierIntervalle(int32_t))
  KORVO_ESSAI_NON_APPELE(ModifierFormat(TypeFormatSpecifiqueSQL))
  KORVO_ESSAI_NON_APPELE(ModifierNomFichier(const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierEncodage(TypeEncodageFichier))
  void ModifierParametres(const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                          const std::string& ANomFichier, TypeEncodageFichier AEncodage) override {
    Appels.push_back({ARepertoire, AActif, AFrequence, AHeure, AIntervalle, AFormat, ANomFichier, AEncodage});
  }
  std::vector<TParametresExportAutoSQL> Appels;
};

class TServiceEtablissementEssai : public TObjetInterfacable, public virtual IServiceEtablissement {
  KORVO_CLASSE(TServiceEtablissementEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceEtablissement)
 public:
  TServiceEtablissementEssai() : TObjetInterfacable(false) {}
  KORVO_ESSAI_NON_APPELE(Creer(uint32_t, const std::string&, uint32_t&))
  KORVO_ESSAI_NON_APPELE(ModifierNom(uint32_t, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierRang(uint32_t, uint32_t))
  KORVO_ESSAI_NON_APPELE(ModifierAdresse(uint32_t, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierGenreEtablissement(uint32_t, uint32_t))
  KORVO_ESSAI_NON_APPELE(ModifierNumeroRNE(uint32_t, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierCP(uint32_t, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierVille(uint32_t, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierTelSecretariat(uint32_t, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierFax(uint32_t, const std::string&))
  KORVO_ESSAI_NON_APPELE(ModifierOrigineConstruction(uint32_t, TypeOrigineConstruction))
  KORVO_ESSAI_NON_APPELE(ModifierCheminExportTaviron(uint32_t, const std::string&))
  void ModifierNumeroHebergement(uint32_t ANumero, const std::string& ANumeroHebergement) override {
    Appels.push_back({ANumero, ANumeroHebergement});
  }
  std::vector<std::pair<uint32_t, std::string>> Appels;
};

#undef KORVO_ESSAI_NON_APPELE

}  // namespace korvo::essai
