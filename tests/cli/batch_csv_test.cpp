// The CSV output of a batch is one table of what the JSON Lines of the same births say: every
// cell is read back and compared with the JSON's value.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch.h"
#include "csv/csv_reader.h"
#include "engine/body.h"

namespace {

using namespace zodiara;

std::string RunBatchOf(const std::string& csv, cli::BatchFormat format, HouseSystem houses) {
    cli::BatchOptions options;
    options.format = format;
    options.houses = houses;
    options.jobs = 1;
    std::istringstream in(csv);
    std::ostringstream out, err;
    cli::RunBatch(in, out, err, options, cli::SharedAtlas);
    return out.str();
}

// The records of a CSV text, each as column name -> cell.
std::vector<std::map<std::string, std::string>> Records(const std::string& text) {
    std::istringstream in(text);
    auto reader = CsvReader::Open(in);
    EXPECT_TRUE(reader);
    std::vector<std::map<std::string, std::string>> records;
    if (!reader) return records;
    std::vector<std::string> fields;
    for (;;) {
        const Result<bool> got = (*reader)->next(fields);
        EXPECT_TRUE(got);
        if (!got || !*got) break;
        auto& record = records.emplace_back();
        const auto& header = (*reader)->header();
        EXPECT_EQ(fields.size(), header.size());
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) record[header[i]] = fields[i];
    }
    return records;
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// A text cell: the JSON's string, empty for null or absent.
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : ""; }

// A number cell is the JSON's number to the last digit.
void ExpectNumber(const std::string& cell, const nlohmann::json& value, const std::string& what) {
    if (value.is_null()) {
        EXPECT_EQ(cell, "") << what;
        return;
    }
    ASSERT_FALSE(cell.empty()) << what;
    EXPECT_EQ(std::strtod(cell.c_str(), nullptr), value.get<double>()) << what << ": " << cell;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void ExpectRecordIsTheJson(const std::map<std::string, std::string>& record, const nlohmann::json& chart) {
    const std::string who = record.at("name");
    EXPECT_EQ(record.at("ut"), Text(chart["birth"]["ut"])) << who;
    ASSERT_EQ(chart["bodies"].size(), kBodyCount);
    for (const auto& body : chart["bodies"]) {
        const std::string prefix = Lower(body["name"].get<std::string>()) + "_";
        const auto cell = [&](const char* column) { return record.at(prefix + column); };
        EXPECT_EQ(cell("position"), body["position"]) << who << ' ' << prefix;
        EXPECT_EQ(cell("sign"), body["sign"]) << who << ' ' << prefix;
        ExpectNumber(cell("longitude"), body["longitude"], who + ' ' + prefix + "longitude");
        EXPECT_EQ(cell("dignity"), body["dignity"]) << who << ' ' << prefix;
        EXPECT_EQ(cell("house"), body["house"].is_null() ? "" : std::to_string(body["house"].get<int>()))
            << who << ' ' << prefix;
        EXPECT_EQ(cell("score"),
                  body["essential"].is_null() ? "" : std::to_string(body["essential"]["score"].get<int>()))
            << who << ' ' << prefix;
        EXPECT_EQ(cell("precise_sign"), Text(body.value("precise_sign", nlohmann::json()))) << who << ' ' << prefix;
    }
    const nlohmann::json& angles = chart["angles"];
    ExpectNumber(record.at("ascendant"), angles.is_null() ? angles : angles["ascendant"], who + " ascendant");
    ExpectNumber(record.at("midheaven"), angles.is_null() ? angles : angles["midheaven"], who + " midheaven");
    EXPECT_EQ(record.at("sect"), Text(chart["sect"])) << who;
    const nlohmann::json& houses = chart["houses"];
    EXPECT_EQ(record.at("house_system"), houses.is_null() ? "" : Text(houses["system"])) << who;
    EXPECT_EQ(record.at("house_fallback"), houses.is_null() ? "" : Text(houses.value("fallback", nlohmann::json())))
        << who;
    EXPECT_EQ(record.at("error"), "") << who;
}

// A listed zone with daylight saving, an IANA zone, a place from the atlas, a birth in the far
// North (Placidus falls back to Porphyry there), one at the pole (no houses), one where the
// Swiss Ephemeris puts bodies in other signs, and a refused row.
constexpr char kBirths[] =
    "name,date,time,zone,dst,lat,lon,city,state,country,place,notes\n"
    "New York,1980-07-15,10:30,27,yes,40:43N,74:0W,New York,New York,USA,,first\n"
    "Paris,1990-01-01,00:00,Europe/Paris,,48.85,2.35,Paris,,France,,\n"
    "Atlas, 1975-03-21 ,06:15,,,,,,,,\"  Tokyo, Japan \",\n"
    "Tromso,1985-12-21,12:00,UTC+1,,69:39N,18:57E,,,,,\n"
    "Pole,2000-06-21,12:00,0,,90:0N,0:0E,,,,,\n"
    "Differs,1935-10-28,02:16,UTC,,10,10,,,,,\n"
    "Refused,1980-13-15,10:30,27,,40:43N,74:0W,New York,New York,USA,,\n";

TEST(BatchCsv, EachRowIsTheJsonOfTheSameBirthWithItsInputCells) {
    for (const HouseSystem houses : {kDefaultHouseSystem, HouseSystem::Placidus}) {
        const auto records = Records(RunBatchOf(kBirths, cli::BatchFormat::Csv, houses));
        const auto charts = JsonLines(RunBatchOf(kBirths, cli::BatchFormat::JsonLines, houses));
        ASSERT_EQ(records.size(), 7u);
        ASSERT_EQ(charts.size(), 7u);
        for (std::size_t i = 0; i + 1 < records.size(); ++i) ExpectRecordIsTheJson(records[i], charts[i]);

        // The input's cells as given, without the blanks around them; a column not used is left out.
        EXPECT_EQ(records[0].at("dst"), "yes");
        EXPECT_EQ(records[0].at("lat"), "40:43N");
        EXPECT_EQ(records[0].count("notes"), 0u);
        EXPECT_EQ(records[2].at("date"), "1975-03-21");
        EXPECT_EQ(records[2].at("place"), "Tokyo, Japan");
        EXPECT_EQ(records[2].at("zone"), "");

        // The cases the table has to tell apart: a fallback, and no houses at all.
        if (houses == HouseSystem::Placidus) {
            EXPECT_EQ(records[3].at("house_system"), "placidus");
            EXPECT_EQ(records[3].at("house_fallback"), "porphyry");
        }
        EXPECT_EQ(records[4].at("ascendant"), "");
        EXPECT_EQ(records[4].at("sun_house"), "");
        EXPECT_NE(records[4].at("sect"), "");
        int preciseSigns = 0;
        for (const auto& [column, cell] : records[5]) preciseSigns += column.ends_with("_precise_sign") && !cell.empty();
        EXPECT_GT(preciseSigns, 0);

        // A refused row: its number, its input cells and the error; no chart.
        const auto& refused = records[6];
        EXPECT_EQ(refused.at("row"), "7");
        EXPECT_EQ(refused.at("date"), "1980-13-15");
        EXPECT_EQ(refused.at("ut"), "");
        EXPECT_EQ(refused.at("sun_longitude"), "");
        EXPECT_EQ(refused.at("house_system"), "");
        EXPECT_EQ(refused.at("error"), charts[6]["error"]);
    }
}

TEST(BatchCsv, TheHelpNamesEveryColumn) {
    const std::vector<std::string> header = cli::BatchCsvHeader();
    std::string help = cli::BatchCsvColumnsText();
    for (char& c : help)
        if (c == '\n') c = ' ';
    for (const std::string& column : header) {
        if (column.starts_with("sun_")) {
            EXPECT_NE(help.find("<body>" + column.substr(3)), std::string::npos) << column;
        } else if (column.find('_') == std::string::npos || column.starts_with("house_")) {
            EXPECT_NE(help.find(column), std::string::npos) << column;
        }
    }
}

}  // namespace
