/*
 * Keeps the command names in one place as compile-time constants, so that a misspelt constant
 * fails to compile where a misspelt literal would not. Each value is "RunForm" followed by the
 * constant's own name.
 */
#pragma once

#include <string_view>

// The names of the menu commands, which the lookups also open their forms with.
namespace velonte::run_form {

// The views refer to string literals, which last for the whole program, so they can be kept or
// copied freely. Being inline, each is one object across all sources that include the header.
inline constexpr std::string_view Paesi = "RunFormPaesi";
inline constexpr std::string_view Spese = "RunFormSpese";
inline constexpr std::string_view Zone = "RunFormZone";
inline constexpr std::string_view Contratti = "RunFormContratti";
inline constexpr std::string_view Autisti = "RunFormAutisti";
inline constexpr std::string_view Automezzi = "RunFormAutomezzi";
inline constexpr std::string_view Linee = "RunFormLinee";
inline constexpr std::string_view Porti = "RunFormPorti";
inline constexpr std::string_view Identificatori = "RunFormIdentificatori";
inline constexpr std::string_view Parametri = "RunFormParametri";
inline constexpr std::string_view BolletteRitiro = "RunFormBolletteRitiro";
inline constexpr std::string_view BolletteConsegna = "RunFormBolletteConsegna";
inline constexpr std::string_view Distinte = "RunFormDistinte";
inline constexpr std::string_view Consegne = "RunFormConsegne";
inline constexpr std::string_view FatturazioneBollette = "RunFormFatturazioneBollette";
inline constexpr std::string_view AggiornaDataIVA = "RunFormAggiornaDataIVA";
inline constexpr std::string_view AnnullaFattura = "RunFormAnnullaFattura";
inline constexpr std::string_view FatturazioneDistinte = "RunFormFatturazioneDistinte";
// AnnullaFattura's text is a prefix of this one, so compare whole names; a prefix match would
// confuse the two commands.
inline constexpr std::string_view AnnullaFatturaPassiva = "RunFormAnnullaFatturaPassiva";
inline constexpr std::string_view ProvvigioniAutisti = "RunFormProvvigioniAutisti";
inline constexpr std::string_view AnnullaProvvigioni = "RunFormAnnullaProvvigioni";
inline constexpr std::string_view ConversioneEURO = "RunFormConversioneEURO";

}  // namespace velonte::run_form
